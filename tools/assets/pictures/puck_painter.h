#pragma once

#include <QImage>

namespace rollwell::art {

constexpr int puckSize = 16;

// The point puck: black "OFF" on the come-out, white "ON" over the point.
QImage paintPuck(bool on);

}  // namespace rollwell::art
