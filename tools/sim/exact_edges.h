#pragma once

#include <array>

#include "sim/bet_kinds.h"
#include "engine/table_rules.h"
#include "sim/fraction.h"

namespace rollwell::sim {

// Each kind's exact edge: the loss per unit staked over the bets that reach a
// decision, commissions counted as loss, with the human putting the kind's
// bets down as the simulated human does (HumanBettor). A bet that stands
// through a roll (the bar's 12, a don't bet's 11, a bet that is off) is
// counted once, when it is decided.
//
// Worked out on the game's own settlement under `rules`: every one of the 36
// rolls of the dice is played from every state the kind's bets can meet, and
// the chain of those states is solved exactly for the stakes and losses per
// roll in the long run.
std::array<Fraction, kindCount> exactEdges(const TableRules& rules);

}  // namespace rollwell::sim
