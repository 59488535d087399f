#pragma once

#include <array>
#include <optional>

#include "table/display_fit.h"

struct _XDisplay;

namespace rollwell {

// The frame the desktop draws around the game's window, in device pixels.
struct WindowFrame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A title bar and thin borders, for a desktop that frames windows but does
// not say how (at `pixelRatio` device pixels per desktop pixel).
WindowFrame usualFrame(double pixelRatio);

// What is left of `area` for the window inside `frame`.
ScreenArea lessFrame(ScreenArea area, const WindowFrame& frame);

// The desktop's work area (the screen less its panels) on the current
// desktop, as the X window manager puts it on the root: left, top, width
// and height; none without one.
std::optional<std::array<long, 4>> x11WorkArea(_XDisplay* display);

// Asked of the X window manager before any window is shown: none where no
// window manager runs, the usual frame where it does not answer.
WindowFrame x11WindowFrame(_XDisplay* display, double pixelRatio);

// The frame of the desktop the game's windows are on: the X window
// manager's, the one Qt draws itself on Wayland (the usual frame where the
// compositor draws it), none elsewhere. `pixelRatio`: the desktop's.
WindowFrame desktopWindowFrame(double pixelRatio);

}  // namespace rollwell
