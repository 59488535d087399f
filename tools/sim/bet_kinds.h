#pragma once

#include <array>
#include <string_view>

#include "engine/bet_slots.h"

namespace rollwell::sim {

// The kinds of bet the simulator reports, in report order.
enum Kind : int {
    pass, come, dontPass, dontCome, odds, layOdds,
    place4, buy4 = place4 + 6, lay4 = buy4 + 6,
    any7 = lay4 + 6, anyCraps, yo, two, three, twelve, hard4, hard6, hard8, hard10, horn, big6, big8, field,
    kindCount,
};

inline constexpr std::array<std::string_view, kindCount> kindNames{
    "pass",    "come",    "dontpass", "dontcome", "odds",    "layodds",
    "place4",  "place5",  "place6",   "place8",   "place9",  "place10",
    "buy4",    "buy5",    "buy6",     "buy8",     "buy9",    "buy10",
    "lay4",    "lay5",    "lay6",     "lay8",     "lay9",    "lay10",
    "any7",    "anycraps", "yo",      "two",      "three",   "twelve",
    "hard4",   "hard6",   "hard8",    "hard10",   "horn",    "big6",
    "big8",    "field",
};

// The slot of each one-roll kind, any7 to field.
inline constexpr std::array<int, kindCount - any7> oneRollSlots{
    slot::anySeven, slot::anyCraps, slot::yo,     slot::two,  slot::three, slot::twelve, slot::hard4,
    slot::hard6,    slot::hard8,    slot::hard10, slot::horn, slot::big6,  slot::big8,   slot::field,
};

}  // namespace rollwell::sim
