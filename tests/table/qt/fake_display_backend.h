#pragma once

#include <deque>
#include <string>
#include <vector>

#include "table/qt/display/display_backend.h"

namespace rollwell::testing {

inline std::string describe(const DisplayMode& m) {
    return std::to_string(m.width) + "x" + std::to_string(m.height) + "x" + std::to_string(m.bitsPerPixel);
}

// A screen with a given mode and mode list; it keeps, in order, what the
// guard did to it. Mode changes succeed unless results are queued.
class FakeDisplayBackend final : public DisplayBackend {
public:
    DisplayMode mode;
    std::vector<DisplayMode> modes;
    ScreenArea usable;  // none: the whole screen
    std::deque<ModeChangeResult> results;
    std::vector<std::string>* log;

    FakeDisplayBackend(DisplayMode start, std::vector<DisplayMode> list, std::vector<std::string>& steps)
        : mode(start), modes(std::move(list)), log(&steps) {}

    DisplayMode currentMode() const override { return mode; }
    std::vector<DisplayMode> displayModes() const override { return modes; }
    ScreenArea usableArea(double) const override { return usable; }
    ModeChangeResult applyMode(std::size_t number) override {
        log->push_back("mode " + std::to_string(number) + " " + describe(modes.at(number)));
        if (results.empty()) return ModeChangeResult::success;
        const ModeChangeResult result = results.front();
        results.pop_front();
        return result;
    }
};

}  // namespace rollwell::testing
