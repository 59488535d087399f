/*
 * Drives the screen's mode through a DisplayBackend: start records the mode found, lets fitDisplay
 * decide and switches if told to; minimised and restored swap between the start mode and the game
 * mode; exit gives the start mode back once. Every switch looks the wanted mode up in the
 * backend's current list and reports a failed change through the refusal teller.
 */
#include "table/qt/display/display_mode_guard.h"

#include <algorithm>

namespace rollwell {
namespace {

constexpr int assumedBitsPerPixel = 32;  // for a screen that reports none

}  // namespace

DisplayModeGuard::DisplayModeGuard(DisplayBackend& backend, RefusalTeller tellRefusal)
    : backend_(backend), tellRefusal_(std::move(tellRefusal)) {}

void DisplayModeGuard::start(double desktopPixelRatio, bool keepResolution) {
    displayModeAtStart_ = backend_.currentMode();
    // A reported depth of 0 becomes 32, so the recorded start mode carries a depth when it is
    // looked up again.
    if (displayModeAtStart_.bitsPerPixel == 0) displayModeAtStart_.bitsPerPixel = assumedBitsPerPixel;
    fit_ = fitDisplay(
        {displayModeAtStart_, backend_.displayModes(), desktopPixelRatio, backend_.usableArea(desktopPixelRatio)},
        keepResolution);
    displayModeChanged_ = fit_.displayModeChanged;
    if (displayModeChanged_) changeDisplayMode(fit_.gameMode);
}

void DisplayModeGuard::minimised() {
    // After exit no mode changes again, even on a late minimise or restore.
    if (exited_) return;
    if (displayModeChanged_) changeDisplayMode(displayModeAtStart_);
}

void DisplayModeGuard::restored() {
    if (exited_) return;
    if (displayModeChanged_) changeDisplayMode(fit_.gameMode);
}

void DisplayModeGuard::exit() {
    if (exited_) return;
    // Set before switching, so a second exit, from quitting or a termination signal, does nothing.
    exited_ = true;
    if (displayModeChanged_) changeDisplayMode(displayModeAtStart_);
}

// The first mode of the platform's list that matches is taken; with none,
// nothing happens and nothing is said.
void DisplayModeGuard::changeDisplayMode(const DisplayMode& mode) {
    const std::vector<DisplayMode> modes = backend_.displayModes();
    const auto match = std::find(modes.begin(), modes.end(), mode);
    if (match == modes.end()) return;
    // The match's offset in the list is the mode number applyMode takes.
    const ModeChangeResult result = backend_.applyMode(static_cast<std::size_t>(match - modes.begin()));
    if (const auto refusal = refusalFor(result)) tellRefusal_(*refusal);
}

}  // namespace rollwell
