#include "table/qt/display/screen_display_backend.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace rollwell {

DisplayMode ScreenDisplayBackend::currentMode() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSizeF pixels = QSizeF(screen->size()) * screen->devicePixelRatio();
    return {static_cast<int>(std::lround(pixels.width())), static_cast<int>(std::lround(pixels.height())),
            screen->depth()};
}

}  // namespace rollwell
