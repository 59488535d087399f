#pragma once

#include <QImage>

#include "rooms/room_style.h"

namespace rollwell::art {

// The back wall of the room, from the ceiling down to the floor line.
void paintWall(QImage& image, const RoomStyle& style);

}  // namespace rollwell::art
