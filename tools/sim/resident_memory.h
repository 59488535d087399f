#pragma once

#include <cstdint>

#include "sim/check_failure.h"

namespace rollwell::sim {

// This process's resident set now and at its peak, in KiB, as the kernel
// counts them (VmRSS and VmHWM of /proc/self/status); 0 where unreadable.
struct ResidentMemory {
    std::int64_t currentKiB = 0;
    std::int64_t peakKiB = 0;
};
ResidentMemory readResidentMemory();

// Memory stays flat over a long run: the first reading after the warm-up is
// the baseline, and no later reading may exceed it by more than the tolerance.
class MemoryWatch {
public:
    MemoryWatch(std::int64_t warmUpRolls, std::int64_t readEveryRolls, std::int64_t toleranceKiB)
        : warmUpRolls_(warmUpRolls), readEvery_(readEveryRolls), toleranceKiB_(toleranceKiB) {}

    // Whether the resident set is to be read after this roll.
    bool due(std::int64_t roll) const { return roll >= warmUpRolls_ && (roll - warmUpRolls_) % readEvery_ == 0; }
    void observe(std::int64_t roll, std::int64_t residentKiB, CheckFailures& failures);

    bool hasBaseline() const { return baselineRoll_ > 0; }
    std::int64_t warmUpRolls() const { return warmUpRolls_; }
    std::int64_t baselineKiB() const { return baselineKiB_; }

private:
    std::int64_t warmUpRolls_;
    std::int64_t readEvery_;
    std::int64_t toleranceKiB_;
    std::int64_t baselineRoll_ = 0;
    std::int64_t baselineKiB_ = 0;
};

}  // namespace rollwell::sim
