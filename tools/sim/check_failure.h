#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/seats.h"

namespace rollwell::sim {

// One broken rule of a long run: at which roll, for which seat (noSeat for
// the whole process), what was expected and what was found.
struct CheckFailure {
    std::int64_t roll = 0;
    int seat = noSeat;
    std::string what;
    std::string expected;
    std::string found;
};

using CheckFailures = std::vector<CheckFailure>;

inline std::ostream& operator<<(std::ostream& out, const CheckFailure& f) {
    out << "check failed: roll " << f.roll;
    if (isSeatIndex(f.seat)) out << " seat " << seatNumber(f.seat);
    return out << ": " << f.what << ": expected " << f.expected << ", found " << f.found;
}

}  // namespace rollwell::sim
