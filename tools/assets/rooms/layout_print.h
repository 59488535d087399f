#pragma once

#include <QPainter>

#include "rooms/layout_geometry.h"
#include "rooms/layout_palette.h"

namespace rollwell::art {

// The words, numbers and dice printed on the layout, each kept clear of the
// places where chips go so a chip never hides half a word.
void printLayout(QPainter& p, const LayoutAreas& areas, const LayoutPalette& palette);

}  // namespace rollwell::art
