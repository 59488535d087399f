#pragma once

#include <memory>

#include "table/qt/display/display_backend.h"

namespace rollwell {

// RandR on X11; elsewhere (Wayland, offscreen) or without RandR, the screen
// alone, whose mode is never changed.
std::unique_ptr<DisplayBackend> platformDisplayBackend();

}  // namespace rollwell
