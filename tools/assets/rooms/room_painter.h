#pragma once

#include <QImage>

#include "rooms/room_style.h"

namespace rollwell::art {

// The whole room picture: wall, floor, lights and the table with its layout.
QImage paintRoom(const RoomStyle& style);

}  // namespace rollwell::art
