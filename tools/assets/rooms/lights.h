#pragma once

#include <QPainter>

#include "rooms/room_style.h"

namespace rollwell::art {

// The room's lamps and the light they throw on walls and floor; painted
// before the table, which keeps an even light of its own.
void paintLights(QPainter& p, const RoomStyle& style);

}  // namespace rollwell::art
