#include "table/qt/display/platform_display_backend.h"

#include <QGuiApplication>

#include "table/qt/display/randr_display_backend.h"
#include "table/qt/display/screen_display_backend.h"

namespace rollwell {
namespace {

// An X11 program in a Wayland session runs on Xwayland, whose modes are
// only pretended: the compositor owns the screen.
bool waylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
}

}  // namespace

std::unique_ptr<DisplayBackend> platformDisplayBackend() {
    if (QGuiApplication::platformName() == "xcb" && !waylandSession())
        if (std::unique_ptr<DisplayBackend> randr = RandrDisplayBackend::open()) return randr;
    return std::make_unique<ScreenDisplayBackend>();
}

}  // namespace rollwell
