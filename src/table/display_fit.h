#pragma once

#include <vector>

#include "table/display_mode.h"

namespace rollwell {

// A part of the screen, in device pixels.
struct ScreenArea {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const ScreenArea&, const ScreenArea&) = default;
};

// The screen as the game finds it at start.
struct ScreenAtStart {
    DisplayMode mode;                // in device pixels
    std::vector<DisplayMode> modes;  // the modes it can take; none where it cannot change
    double pixelRatio = 1;           // device pixels per desktop pixel: 2 on a desktop scaled by 2
    // What a window in its frame may take of the screen: the desktop's free
    // area (without its panels) less the frame the window manager draws.
    // None (0 x 0) where it is not known: the whole screen.
    ScreenArea usable;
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
    // whole at it, else the largest whole factor that does, and never below 1:
    // Qt draws nothing finer than a device pixel.
    double tableScale = 1;
    // What the game's own drawing scale adds to the desktop's: tableScale / ratio.
    double scaleOverDesktop = 1;
    // The window takes the whole screen without a frame: the scaled table is
    // as big as the screen, or its frame would not fit the usable area.
    bool fullScreen = false;
};

// The guard's decision. A screen as wide as the table in device pixels is
// left alone; any other is switched to the table's size in device pixels,
// never to a mode that would leave the scaled table bigger than the screen.
// Keeping the screen's resolution never switches and scales the table by
// the largest whole factor that fits. Where the scaled table fills the
// screen, or a frame around it would reach past the usable area, it is shown
// full screen. A ratio that is not a positive number counts as 1.
DisplayFit fitDisplay(const ScreenAtStart& screen, bool keepResolution);

}  // namespace rollwell
