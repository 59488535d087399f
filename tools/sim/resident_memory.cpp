/*
 * Reads this process's resident memory from the kernel's status file. MemoryWatch checks that
 * later readings stay within a tolerance of the first one it is given.
 */
#include "sim/resident_memory.h"

#include <fstream>
#include <string>

namespace rollwell::sim {

namespace {

// "VmRSS:	    3712 kB" gives 3712.
std::int64_t kibAfter(const std::string& line, const std::string& key) {
    // A line that does not start with the key gives -1, which the caller's test for zero or more
    // skips. stoll skips the tab and spaces and stops at " kB".
    if (line.compare(0, key.size(), key) != 0) return -1;
    return std::stoll(line.substr(key.size()));
}

}  // namespace

ResidentMemory readResidentMemory() {
    ResidentMemory memory;
    std::ifstream status("/proc/self/status");
    std::string line;
    // If the file cannot be opened, the loop never runs and both figures stay 0.
    while (std::getline(status, line)) {
        if (const std::int64_t kib = kibAfter(line, "VmRSS:"); kib >= 0) memory.currentKiB = kib;
        if (const std::int64_t kib = kibAfter(line, "VmHWM:"); kib >= 0) memory.peakKiB = kib;
    }
    return memory;
}

void MemoryWatch::observe(std::int64_t roll, std::int64_t residentKiB, CheckFailures& failures) {
    // baselineRoll_ stays 0 until this first call, and hasBaseline reads 0 as no baseline. The
    // first reading is only stored, never checked.
    if (!hasBaseline()) {
        baselineRoll_ = roll;
        baselineKiB_ = residentKiB;
        return;
    }
    // A baseline of 40000 KiB with a tolerance of 2048 gives a limit of 42048, so a reading of
    // 42049 fails.
    const std::int64_t limit = baselineKiB_ + toleranceKiB_;
    if (residentKiB <= limit) return;
    // noSeat marks the failure as belonging to the process rather than to one seat.
    failures.push_back({roll, noSeat, "resident memory grew after the warm-up",
                        "at most " + std::to_string(limit) + " KiB (" + std::to_string(baselineKiB_) + " KiB at roll " +
                            std::to_string(baselineRoll_) + " and " + std::to_string(toleranceKiB_) + " KiB more)",
                        std::to_string(residentKiB) + " KiB"});
}

}  // namespace rollwell::sim
