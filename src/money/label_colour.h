#pragma once

#include "base/colour.h"

namespace rollwell::labelColour {

// The money display's goal colours.
inline constexpr Rgb green{0, 192, 0};
inline constexpr Rgb silver{192, 192, 192};
inline constexpr Rgb blue{0, 0, 255};
inline constexpr Rgb red{255, 0, 0};

}  // namespace rollwell::labelColour
