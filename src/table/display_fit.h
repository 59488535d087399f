#pragma once

#include <vector>

#include "table/display_mode.h"

namespace rollwell {

// The screen as the game finds it at start.
struct ScreenAtStart {
    DisplayMode mode;               // in device pixels
    std::vector<DisplayMode> modes;  // the modes it can take; none where it cannot change
    double pixelRatio = 1;          // device pixels per desktop pixel: 2 on a desktop scaled by 2
};

// How the game takes the screen.
struct DisplayFit {
    // The screen is switched to `gameMode` when its list has that mode, and
    // the start mode is given back on minimise and at exit.
    bool displayModeChanged = false;
    // The 1024 x 768 table in device pixels at the desktop's ratio.
    DisplayMode gameMode = gameDisplayMode;
    // The mode the table is shown in: the game mode when switched to, else the screen's own.
    DisplayMode shownMode;
    // Device pixels per table pixel: the desktop's ratio where the table shows
    // whole at it, else the largest whole factor that fits (at least 1).
    double tableScale = 1;
    // What the game's own drawing scale adds to the desktop's: tableScale / ratio.
    double scaleOverDesktop = 1;
};

// The guard's decision. A screen as wide as the table in device pixels is
// left alone; any other is switched to the table's size in device pixels,
// never to a mode that would leave the scaled table bigger than the screen.
// Keeping the screen's resolution never switches and scales the table by
// the largest whole factor that fits. A ratio that is not a positive
// number counts as 1.
DisplayFit fitDisplay(const ScreenAtStart& screen, bool keepResolution);

}  // namespace rollwell
