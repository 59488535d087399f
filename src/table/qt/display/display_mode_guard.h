#pragma once

#include <functional>

#include "table/display_fit.h"
#include "table/qt/display/display_backend.h"
#include "table/qt/display/mode_change_refusal.h"

namespace rollwell {

// Keeps the screen in the game's mode while the game window is up: at start
// a screen not as wide as the table in device pixels (1024 on an unscaled
// desktop) is switched to the table's size at 32 bits, as `fitDisplay`
// decides; the mode found at start is given back on minimise and at exit,
// and taken again on restore. A player who keeps the screen's resolution
// is never switched. Whatever
// the platform cannot do is simply not done; the game goes on in the mode
// the screen is in. The decision also tells whether the window takes the
// whole screen without a frame, from the usable area found at start.
class DisplayModeGuard {
public:
    // `tellRefusal` shows the player why a mode change failed.
    using RefusalTeller = std::function<void(const ModeChangeRefusal&)>;

    DisplayModeGuard(DisplayBackend& backend, RefusalTeller tellRefusal);

    // The first step of the start-up, on a desktop of `desktopPixelRatio`
    // device pixels per pixel.
    void start(double desktopPixelRatio, bool keepResolution);
    void minimised();
    void restored();
    // Gives the start mode back once; later calls, and minimise and restore
    // after it, do nothing.
    void exit();

    bool displayModeChanged() const { return displayModeChanged_; }
    DisplayMode displayModeAtStart() const { return displayModeAtStart_; }
    const DisplayFit& fit() const { return fit_; }

private:
    void changeDisplayMode(const DisplayMode& mode);

    DisplayBackend& backend_;
    RefusalTeller tellRefusal_;
    DisplayMode displayModeAtStart_;
    DisplayFit fit_;
    bool displayModeChanged_ = false;
    bool exited_ = false;
};

}  // namespace rollwell
