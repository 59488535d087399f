#include "table/qt/display/platform_display_backend.h"

#include <QGuiApplication>

#include "table/qt/display/randr_display_backend.h"
#include "table/qt/display/screen_display_backend.h"

namespace rollwell {

std::unique_ptr<DisplayBackend> platformDisplayBackend() {
    if (QGuiApplication::platformName() == "xcb")
        if (std::unique_ptr<DisplayBackend> randr = RandrDisplayBackend::open()) return randr;
    return std::make_unique<ScreenDisplayBackend>();
}

}  // namespace rollwell
