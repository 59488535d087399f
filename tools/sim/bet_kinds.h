#pragma once

#include <array>
#include <string_view>

#include "engine/bet_catalogue.h"

namespace rollwell::sim {

// The rows the simulator reports, in report order: each a kind of the
// catalogue, the odds and the lay odds of every number pooled in one row.
enum Kind : int {
    pass, come, dontPass, dontCome, odds, layOdds,
    place4, buy4 = place4 + 6, lay4 = buy4 + 6,
    any7 = lay4 + 6, anyCraps, yo, two, three, twelve, hard4, hard6, hard8, hard10, horn, big6, big8, field,
    kindCount,
};

// The catalogue's kind of each row (for the pooled rows, the number 4's).
inline constexpr std::array<BetKind, kindCount> reportedKinds{
    BetKind::pass,     BetKind::come,     BetKind::dontPass, BetKind::dontCome, BetKind::odds4,  BetKind::layOdds4,
    BetKind::place4,   BetKind::place5,   BetKind::place6,   BetKind::place8,   BetKind::place9, BetKind::place10,
    BetKind::buy4,     BetKind::buy5,     BetKind::buy6,     BetKind::buy8,     BetKind::buy9,   BetKind::buy10,
    BetKind::lay4,     BetKind::lay5,     BetKind::lay6,     BetKind::lay8,     BetKind::lay9,   BetKind::lay10,
    BetKind::any7,     BetKind::anyCraps, BetKind::yo,       BetKind::two,      BetKind::three,  BetKind::twelve,
    BetKind::hard4,    BetKind::hard6,    BetKind::hard8,    BetKind::hard10,   BetKind::horn,   BetKind::big6,
    BetKind::big8,     BetKind::field,
};

// Each row's name: its kind's word in the catalogue.
constexpr std::string_view kindName(int k) { return factsOf(reportedKinds[static_cast<std::size_t>(k)]).name; }

// The row a catalogue kind is reported in: the row of its word.
constexpr Kind reportKindOf(BetKind kind) {
    for (int k = 0; k < kindCount; ++k)
        if (kindName(k) == factsOf(kind).name) return static_cast<Kind>(k);
    return kindCount;
}

}  // namespace rollwell::sim
