#pragma once

#include <QImage>

#include "rooms/room_style.h"

namespace rollwell::art {

// The floor from the foot of the wall to the bottom of the picture, its
// pattern laid out in perspective.
void paintFloor(QImage& image, const RoomStyle& style);

}  // namespace rollwell::art
