#pragma once

namespace rollwell {

// A label's background colour as (red, green, blue).
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

namespace labelColour {
inline constexpr Rgb green{0, 192, 0};
inline constexpr Rgb silver{192, 192, 192};
inline constexpr Rgb blue{0, 0, 255};
inline constexpr Rgb red{255, 0, 0};
}  // namespace labelColour

}  // namespace rollwell
