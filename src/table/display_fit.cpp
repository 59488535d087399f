#include "table/display_fit.h"

#include <algorithm>
#include <cmath>

namespace rollwell {
namespace {

constexpr int tableWidth = gameDisplayMode.width;
constexpr int tableHeight = gameDisplayMode.height;

DisplayMode tableAt(double pixelRatio) {
    return {static_cast<int>(std::lround(tableWidth * pixelRatio)),
            static_cast<int>(std::lround(tableHeight * pixelRatio)), gameDisplayMode.bitsPerPixel};
}

bool holds(const DisplayMode& screen, const DisplayMode& table) {
    return table.width <= screen.width && table.height <= screen.height;
}

// Whole factors keep every table pixel a square of device pixels: sharp.
int largestWholeScale(const DisplayMode& screen) {
    return std::max(1, std::min(screen.width / tableWidth, screen.height / tableHeight));
}

bool offers(const std::vector<DisplayMode>& modes, const DisplayMode& mode) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

}  // namespace

DisplayFit fitDisplay(const ScreenAtStart& screen, bool keepResolution) {
    const double ratio = std::isfinite(screen.pixelRatio) && screen.pixelRatio > 0 ? screen.pixelRatio : 1.0;
    DisplayFit fit;
    fit.gameMode = tableAt(ratio);
    if (keepResolution) {
        fit.shownMode = screen.mode;
        fit.tableScale = largestWholeScale(screen.mode);
    } else {
        // Only the width decides, as on an unscaled desktop.
        fit.displayModeChanged = screen.mode.width != fit.gameMode.width;
        const bool switches = fit.displayModeChanged && offers(screen.modes, fit.gameMode);
        fit.shownMode = switches ? fit.gameMode : screen.mode;
        fit.tableScale = holds(fit.shownMode, fit.gameMode) ? ratio : largestWholeScale(fit.shownMode);
    }
    fit.scaleOverDesktop = fit.tableScale / ratio;
    return fit;
}

}  // namespace rollwell
