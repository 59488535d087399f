/*
 * Applies a room in a fixed order. A refused name only plays the error sound and changes nothing.
 * Otherwise the dice and pucks are hidden first, every element the scheme gives a colour is
 * recoloured, and the background and sign are swapped only if their pictures load. The puck is
 * shown last.
 */
#include "table/qt/room_applying.h"

#include "engine/sound_effects.h"

#include "table/qt/main_window.h"
#include "table/qt/room_pictures.h"
#include "table/qt/room_surface.h"
#include "kit/qt/sound/sound_service.h"
#include "table/rooms.h"

namespace rollwell {
namespace {


}  // namespace

void applyRoom(const std::string& crapsRoom, const RoomPictures& pictures, RoomSurface& surface, SoundService& sound) {
    if (isRefusedRoom(crapsRoom)) {
        sound.playSoundEffect(SoundEffect::error);
        return;
    }
    surface.hideDiceAndPucks();
    const int scheme = roomColourScheme(crapsRoom);
    for (const RoomElementColours& row : roomColourTable())
        if (const auto colour = roomElementColour(scheme, row.element)) surface.setElementColour(row.element, *colour);
    if (const QPixmap background = pictures.background(crapsRoom); !background.isNull())
        surface.setBackground(background);
    if (const QPixmap sign = pictures.tableSign(scheme); !sign.isNull())
        surface.setTableSign(sign, (MainWindow::tableWidth - sign.width()) / 2);
    surface.showPuck();
}

}  // namespace rollwell
