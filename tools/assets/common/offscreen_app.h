#pragma once

#include <QGuiApplication>

#include <cstdlib>

namespace rollwell::art {

// Text drawing needs a GUI application; the generators run at build time
// without a display, so they take the offscreen platform unless told otherwise.
inline void useOffscreenPlatform() {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

}  // namespace rollwell::art
