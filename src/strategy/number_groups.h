#pragma once

#include <optional>

#include "engine/bet_catalogue.h"
#include "engine/bet_slots.h"

namespace rollwell {

// The kind of a number group's bet on number index i (4, 5, 6, 8, 9, 10),
// the group named by its first kind (place4, buy4, lay4, hard4). The hard
// ways are only 4, 6, 8 and 10: nothing on 5 and 9.
constexpr std::optional<BetKind> groupKindOn(BetKind first, int numberIndex) {
    if (numberIndex < 0 || numberIndex >= static_cast<int>(boxNumbers.size())) return std::nullopt;
    if (first != BetKind::hard4) return catalogue::kindAt(first, numberIndex);
    constexpr int hardIndex[6]{0, -1, 1, 2, -1, 3};
    if (hardIndex[numberIndex] < 0) return std::nullopt;
    return catalogue::kindAt(BetKind::hard4, hardIndex[numberIndex]);
}

}  // namespace rollwell
