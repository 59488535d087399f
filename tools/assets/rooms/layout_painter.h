#pragma once

#include <QPainter>

#include "rooms/layout_palette.h"

namespace rollwell::art {

// Paints the bank craps layout on the felt: the bet areas under the engine's
// chip places, their outlines and the print.
void paintLayout(QPainter& p, const LayoutPalette& palette);

}  // namespace rollwell::art
