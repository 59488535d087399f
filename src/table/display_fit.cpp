#include "table/display_fit.h"

#include <algorithm>
#include <cmath>

namespace rollwell {
namespace {

constexpr int tableWidth = gameDisplayMode.width;
constexpr int tableHeight = gameDisplayMode.height;

DisplayMode tableAt(double scale) {
    return {static_cast<int>(std::lround(tableWidth * scale)), static_cast<int>(std::lround(tableHeight * scale)),
            gameDisplayMode.bitsPerPixel};
}

bool holds(ScreenArea area, const DisplayMode& table) {
    return table.width <= area.width && table.height <= area.height;
}

ScreenArea sizeOf(const DisplayMode& mode) {
    return {mode.width, mode.height};
}

// Whole factors keep every table pixel a square of device pixels: sharp.
int largestWholeScale(const DisplayMode& screen) {
    return std::max(1, std::min(screen.width / tableWidth, screen.height / tableHeight));
}

bool offers(const std::vector<DisplayMode>& modes, const DisplayMode& mode) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

// Where a framed window may stand on the shown screen. The usable area was
// measured on the screen as found, so a switched screen has none of its own.
ScreenArea roomOn(const ScreenAtStart& screen, const DisplayMode& shown, bool switched) {
    const ScreenArea whole = sizeOf(shown);
    if (switched || screen.usable.width <= 0 || screen.usable.height <= 0) return whole;
    return {std::min(screen.usable.width, whole.width), std::min(screen.usable.height, whole.height)};
}

}  // namespace

DisplayFit fitDisplay(const ScreenAtStart& screen, bool keepResolution) {
    const double ratio = std::isfinite(screen.pixelRatio) && screen.pixelRatio > 0 ? screen.pixelRatio : 1.0;
    DisplayFit fit;
    fit.gameMode = tableAt(ratio);
    bool switches = false;
    if (keepResolution) {
        fit.shownMode = screen.mode;
        fit.tableScale = largestWholeScale(screen.mode);
    } else {
        // Only the width decides, as on an unscaled desktop.
        fit.displayModeChanged = screen.mode.width != fit.gameMode.width;
        switches = fit.displayModeChanged && offers(screen.modes, fit.gameMode);
        fit.shownMode = switches ? fit.gameMode : screen.mode;
        fit.tableScale = holds(sizeOf(fit.shownMode), fit.gameMode) ? ratio : largestWholeScale(fit.shownMode);
    }
    fit.scaleOverDesktop = fit.tableScale / ratio;
    const DisplayMode table = tableAt(fit.tableScale);
    // A screen that tells no size is left to the window manager.
    fit.fullScreen = fit.shownMode.width > 0 && fit.shownMode.height > 0 &&
                     (sizeOf(table) == sizeOf(fit.shownMode) || !holds(roomOn(screen, fit.shownMode, switches), table));
    return fit;
}

}  // namespace rollwell
