#pragma once

#include <memory>

#include "table/qt/display/display_backend.h"

struct _XDisplay;

namespace rollwell {

// The X11 screen through RandR: the game's screen is the primary output
// (else the first one lit), its modes are that output's modes in the
// server's order, and a change keeps the output where it is, growing or
// shrinking the X screen around it. Bits per pixel are the server's pixel
// size, the same for every mode.
class RandrDisplayBackend final : public DisplayBackend {
public:
    // Nothing when the X display cannot be opened or lacks RandR 1.3; a
    // null name is the display of $DISPLAY, the one the game's windows use.
    static std::unique_ptr<RandrDisplayBackend> open(const char* displayName = nullptr);
    ~RandrDisplayBackend() override;
    RandrDisplayBackend(const RandrDisplayBackend&) = delete;
    RandrDisplayBackend& operator=(const RandrDisplayBackend&) = delete;

    DisplayMode currentMode() const override;
    std::vector<DisplayMode> displayModes() const override;
    // The game's output within the desktop's work area, less the frame the
    // window manager tells of.
    ScreenArea usableArea(double pixelRatio) const override;
    ModeChangeResult applyMode(std::size_t number) override;

private:
    explicit RandrDisplayBackend(_XDisplay* display) : display_(display) {}

    _XDisplay* display_;
};

}  // namespace rollwell
