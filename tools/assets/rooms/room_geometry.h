#pragma once

#include <QPointF>
#include <QRectF>

namespace rollwell::art {

constexpr int roomWidth = 1024;
constexpr int roomHeight = 768;

// The back wall meets the floor behind the crew; the floor recedes towards
// a vanishing point high above the picture, as seen from a raised camera.
constexpr double wallBaseY = 340;
constexpr QPointF vanishingPoint(512, -300);

// The padded rail around the felt, and the felt itself (from the layout).
constexpr QRectF railOuter(194, 462, 644, 228);

}  // namespace rollwell::art
