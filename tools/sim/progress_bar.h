#pragma once

#include <chrono>
#include <cstdio>

#include "strategy/session_runner.h"

namespace rollwell::sim {

// A bar on the terminal with the rolls a second, for runs over a second;
// nothing when standard error is not a terminal.
class ProgressBar {
public:
    ProgressBar(long sessions, bool onTerminal);
    // Draws the bar again from the run's progress (called now and then while it runs).
    void show(const RunProgress& progress);
    // Takes the bar off the line once the run is over.
    void finish();

private:
    long sessions_;
    bool onTerminal_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point start_;
};

// Whether standard error is a terminal.
bool standardErrorIsTerminal();

}  // namespace rollwell::sim
