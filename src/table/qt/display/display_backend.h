#pragma once

#include <cstddef>
#include <vector>

#include "table/display_fit.h"

namespace rollwell {

// The platform's display settings as the mode guard uses them.
class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;
    // The screen the game runs on, in device pixels.
    virtual DisplayMode currentMode() const = 0;
    // The modes the screen can take, numbered from 0 in the platform's order;
    // empty where the platform cannot change modes.
    virtual std::vector<DisplayMode> displayModes() const = 0;
    // What a framed window may take of the screen as it is now: its free
    // area less the window manager's frame. A desktop of `pixelRatio`
    // device pixels per pixel that frames windows without telling how gets
    // the usual frame at that scale.
    virtual ScreenArea usableArea(double pixelRatio) const = 0;
    // Switches to mode `number` of that list and keeps it.
    virtual ModeChangeResult applyMode(std::size_t number) = 0;
};

}  // namespace rollwell
