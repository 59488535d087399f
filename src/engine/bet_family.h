#pragma once

#include <cstdint>

namespace rollwell {

// The bet families by which the panels and the computer players address a
// bet; a family's rows are numbered from 0.
enum class Family : std::uint8_t {
    none,
    passCome,     // pass line while comeOut, else come
    rightOdds,
    place,
    buy,
    proposition,
    bigSixEight,
    field,
    dontPassCome, // don't pass while comeOut, else don't come
    freeOddsOnNo,
    layNo,        // "Place the NO"
};
inline constexpr int familyCount = 11; // none included

}  // namespace rollwell
