#pragma once

namespace rollwell {

struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    friend constexpr bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

// The table is drawn for exactly this screen.
inline constexpr DisplayMode gameDisplayMode{1024, 768, 32};

// How a mode change ended.
enum class ModeChangeResult {
    success,
    restartNeeded,
    invalidFlags,
    storingFailed,
    notSupported,
    driverFailed,
};

}  // namespace rollwell
