#pragma once

namespace rollwell {

// A colour as (red, green, blue), 0 to 255 each: how the rules name the
// colours of labels and rows without knowing the widgets.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

}  // namespace rollwell
