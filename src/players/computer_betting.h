#pragma once

#include <array>

#include "engine/bet_catalogue.h"
#include "engine/table_state.h"

namespace rollwell {

class RandomSource;

// What the computer players remember between rolls: a flag per kind and
// seat for the place and buy bets each has taken since the last come-out.
struct ComputerBetting {
    std::array<PerSeat<bool>, betKindCount> numberBetMarker{}; // [kind][seat]
};

// Before every roll each computer seat places one new bet of 10 to 50 dollars,
// drawn at random: line, place and buy on some numbers, centre, big 6/8, field.
// At a casino they also take single odds behind their line bets on the numbers.
void placeComputerBets(TableState& state, ComputerBetting& memory, RandomSource& random);

// One seat's bet as the computer players draw it, for a player who bets their
// way (the strategy lab's): its kind and whole dollars.
struct ComputerBet {
    BetKind kind = BetKind::field;
    int dollars = 0;
};
// `numberBetTaken`: whether a seat before this one took a number bet this roll.
ComputerBet drawComputerBet(ComputerBetting& memory, RandomSource& random, int seat, bool& numberBetTaken);
// A new come-out: the seat may take each place and buy bet again.
void forgetNumberBets(ComputerBetting& memory, int seat);

}  // namespace rollwell
