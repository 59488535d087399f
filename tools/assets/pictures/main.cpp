// Paints the dice, chips, markers, puck, table signs and title pictures
// into the folder given on the command line.
#include <QGuiApplication>

#include <cstdio>

#include "common/chip_size.h"
#include "common/image_saving.h"
#include "common/offscreen_app.h"
#include "pictures/chip_painter.h"
#include "pictures/dice_painter.h"
#include "pictures/puck_painter.h"
#include "pictures/title_painter.h"

using namespace rollwell::art;

namespace {

// One size of dice: the name that goes into the file names, the size in pixels, and whether the
// dice are painted tumbling.
struct DiceSet {
    const char* name;
    int size;
    bool rolling;
};

// Big faces in the middle of the table, rolling ones in flight, small ones
// at rest before the throw and medium ones for the final faces.
constexpr DiceSet diceSets[] = {{"big", 38, false}, {"rolling", 15, true}, {"small", 11, false}, {"medium", 17, false}};

// Writes dice_SET_COLOUR_FACE.png for 4 sets, 2 colours and faces 1 to 6, which makes 48 files;
// for example, dice_big_red_5.png is 38 pixels square.
void saveDice(const QString& folder) {
    for (const DiceSet& set : diceSets)
        for (DiceColour colour : {DiceColour::blue, DiceColour::red})
            for (int face = 1; face <= 6; ++face) {
                const QString name = QString("%1/dice_%2_%3_%4.png")
                                         .arg(folder, set.name, colour == DiceColour::blue ? "blue" : "red")
                                         .arg(face);
                saveImage(set.rolling ? paintRollingDie(set.size, face, colour) : paintDieFace(set.size, face, colour), name);
            }
}

// Each seat gets a 12-pixel chip and a chip pile, followed by the three markers and a purple odds
// chip.
void saveChips(const QString& folder) {
    for (int seat = 1; seat <= 6; ++seat) {
        saveImage(paintChip(seatChipColour(seat), chipSize), QString("%1/chip_seat_%2.png").arg(folder).arg(seat));
        saveImage(paintChipPile(seatChipColour(seat)), QString("%1/chip_pile_seat_%2.png").arg(folder).arg(seat));
    }
    saveImage(paintMarker(QColor(120, 200, 240), QColor(10, 40, 90), "P"), folder + "/place_marker.png");
    saveImage(paintMarker(QColor(250, 220, 60), QColor(90, 50, 0), "B"), folder + "/buy_marker.png");
    saveImage(paintMarker(QColor(30, 30, 30), QColor(250, 250, 246), "L"), folder + "/lay_marker.png");
    saveImage(paintChip(QColor(130, 60, 190), chipSize), folder + "/odds_chip.png");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PICTURES_FOLDER\n", argv[0]);
        return 2;
    }
    // The platform has to be set before QGuiApplication is built, because the application reads it
    // when it starts.
    useOffscreenPlatform();
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    saveDice(folder);
    saveChips(folder);
    saveImage(paintPuck(false), folder + "/puck_off.png");
    saveImage(paintPuck(true), folder + "/puck_on.png");
    // Only schemes 0 to 2 get a sign, written as table_sign_0.png to table_sign_2.png.
    for (int scheme = 0; scheme <= 2; ++scheme)
        saveImage(paintTableSign(scheme), QString("%1/table_sign_%2.png").arg(folder).arg(scheme));
    saveImage(paintLargeTitle(), folder + "/title_large.png");
    // The ".jpg" ending makes saveImage write the splash as JPEG; the other pictures are saved as
    // PNG.
    saveImage(paintSplash(), folder + "/splash.jpg");
    // Any picture that cannot be written has already ended the process with status 1, so reaching
    // this line means every file was saved.
    return 0;
}
