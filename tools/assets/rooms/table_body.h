#pragma once

#include <QImage>
#include <QPainter>

#include "rooms/room_style.h"

namespace rollwell::art {

// The craps table standing on the floor: its shadow, body, padded rail,
// chip groove, end walls with rubber pyramids, and the felt with the layout.
void paintTable(QPainter& p, const RoomStyle& style);

// Cloth grain over the felt, painted last so the print wears it too.
void addClothGrain(QImage& image);

}  // namespace rollwell::art
