/*
 * Reads the primary Qt screen in device pixels: Qt's sizes are multiplied by the screen's device
 * pixel ratio and rounded, so 1280x720 at ratio 1.5 reads 1920x1080. Without a primary screen both
 * calls return empty values.
 */
#include "table/qt/display/screen_display_backend.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "table/qt/display/window_frame.h"

namespace rollwell {

DisplayMode ScreenDisplayBackend::currentMode() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSizeF pixels = QSizeF(screen->size()) * screen->devicePixelRatio();
    return {static_cast<int>(std::lround(pixels.width())), static_cast<int>(std::lround(pixels.height())),
            screen->depth()};
}

ScreenArea ScreenDisplayBackend::usableArea(double pixelRatio) const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    // The available geometry already leaves out the desktop's panels; the frame is taken off after
    // that.
    const QSizeF free = QSizeF(screen->availableGeometry().size()) * screen->devicePixelRatio();
    return lessFrame({static_cast<int>(std::lround(free.width())), static_cast<int>(std::lround(free.height()))},
                     desktopWindowFrame(pixelRatio));
}

}  // namespace rollwell
