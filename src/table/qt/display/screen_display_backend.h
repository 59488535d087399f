#pragma once

#include "table/qt/display/display_backend.h"

namespace rollwell {

// The screen as Qt sees it, where the platform offers no mode change
// (Wayland, offscreen): the mode can be read, never changed.
class ScreenDisplayBackend final : public DisplayBackend {
public:
    DisplayMode currentMode() const override;
    std::vector<DisplayMode> displayModes() const override { return {}; }
    // Qt's free area of the screen less the desktop's frame.
    ScreenArea usableArea(double pixelRatio) const override;
    ModeChangeResult applyMode(std::size_t) override { return ModeChangeResult::notSupported; }
};

}  // namespace rollwell
