#pragma once

#include <span>
#include <vector>

#include "edges/fraction.h"
#include "engine/bet_catalogue.h"
#include "engine/table_rules.h"

namespace rollwell {

// Bets whose edge is worked out together, their stakes and results pooled.
// An odds kind given with the line kind of its way goes behind that line
// bet's numbers (the pass line with odds); given without it, behind the
// line bets the come box or the don't bar brings to the numbers.
using BetGroup = std::vector<BetKind>;

// Each group's exact edge: the loss per unit staked over the bets that reach
// a decision, commissions counted as loss (a negative edge is the player's),
// with the human putting the group's bets down as the simulated human does
// (HumanBettor), odds at the game odds `oddsMultiple`. A bet that stands
// through a roll (the bar's 12, a don't bet's 11, a bet that is off) is
// counted once, when it is decided.
//
// Worked out on the game's own settlement under `rules`: every one of the 36
// rolls of the dice is played from every state the group's bets can meet,
// and the chain of those states is solved exactly for the stakes and losses
// per roll in the long run.
std::vector<Fraction> exactEdges(const TableRules& rules, OddsMultiple oddsMultiple, std::span<const BetGroup> groups);

}  // namespace rollwell
