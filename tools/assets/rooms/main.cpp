// Paints the game rooms into the folder given on the command line.
#include <QGuiApplication>

#include <cstdio>

#include "common/image_saving.h"
#include "common/offscreen_app.h"
#include "rooms/room_painter.h"
#include "rooms/room_style.h"

// Exactly one argument, the output folder, is accepted; anything else prints usage and exits with
// status 2.
int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ROOMS_FOLDER\n", argv[0]);
        return 2;
    }
    // Called before QGuiApplication is constructed.
    rollwell::art::useOffscreenPlatform();
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Each style is painted and written to folder/fileName(), for example "Green Apple 0.jpg";
    // main returns 0 after the loop.
    for (const rollwell::art::RoomStyle& room : rollwell::art::roomStyles())
        rollwell::art::saveImage(rollwell::art::paintRoom(room), folder + "/" + room.fileName());
    return 0;
}
