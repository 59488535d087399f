#pragma once

#include <functional>

#include "table/qt/display/display_backend.h"
#include "table/qt/display/mode_change_refusal.h"

namespace rollwell {

// Keeps the screen in the game's mode while the game window is up: at start
// a screen not 1024 pixels wide is switched to 1024 x 768 x 32; the mode
// found at start is given back on minimise and at exit, and taken again on
// restore. The taskbar is hidden while the window is up. Whatever the
// platform cannot do is simply not done; the game goes on in the mode the
// screen is in.
class DisplayModeGuard {
public:
    // `tellRefusal` shows the player why a mode change failed.
    using RefusalTeller = std::function<void(const ModeChangeRefusal&)>;

    DisplayModeGuard(DisplayBackend& backend, RefusalTeller tellRefusal);

    // The first step of the start-up.
    void start();
    void minimised();
    void restored();
    // Gives the start mode back once; later calls, and minimise and restore
    // after it, do nothing.
    void exit();

    bool displayModeChanged() const { return displayModeChanged_; }
    DisplayMode displayModeAtStart() const { return displayModeAtStart_; }

private:
    void changeDisplayMode(const DisplayMode& mode);

    DisplayBackend& backend_;
    RefusalTeller tellRefusal_;
    DisplayMode displayModeAtStart_;
    bool displayModeChanged_ = false;
    bool exited_ = false;
};

}  // namespace rollwell
