/*
 * Draws a progress line on standard error while sessions run. show reads the shared RunProgress
 * counters with relaxed loads and redraws the same line after a carriage return. finish blanks
 * that line, but only if show ever drew it; the time is counted from construction.
 */
#include "sim/progress_bar.h"

#include <unistd.h>

#include <string>

namespace rollwell::sim {

ProgressBar::ProgressBar(long sessions, bool onTerminal)
    : sessions_(sessions), onTerminal_(onTerminal), start_(std::chrono::steady_clock::now()) {}

void ProgressBar::show(const RunProgress& progress) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    // Nothing is drawn in the first second or off a terminal, and a run of zero sessions never
    // reaches the divisions below.
    if (!onTerminal_ || seconds < 1.0 || sessions_ <= 0) return;
    constexpr int width = 30;
    const long done = progress.sessions.load(std::memory_order_relaxed);
    // With 500 of 2000 sessions done, 30 * 500 / 2000 gives 7 filled marks, and the percentage is
    // 25.
    const int filled = static_cast<int>(width * done / sessions_);
    const double rate = static_cast<double>(progress.rolls.load(std::memory_order_relaxed)) / seconds;
    std::fprintf(stderr, "\r[%s%s] %3ld %%  %.0f rolls a second ", std::string(filled, '#').c_str(),
                 std::string(width - filled, ' ').c_str(), 100 * done / sessions_, rate);
    std::fflush(stderr);
    drawn_ = true;
}

void ProgressBar::finish() {
    if (!drawn_) return;
    // Eighty spaces overwrite the bar, and the second carriage return leaves the cursor at the
    // start of the blank line.
    std::fprintf(stderr, "\r%*s\r", 80, "");
    std::fflush(stderr);
}

bool standardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace rollwell::sim
