#pragma once

#include <memory>

#include "table/qt/display/display_backend.h"

namespace rollwell {

// RandR on X11; elsewhere (Wayland, Xwayland in a Wayland session,
// offscreen) or without RandR, the screen alone, whose mode is never changed.
std::unique_ptr<DisplayBackend> platformDisplayBackend();

}  // namespace rollwell
