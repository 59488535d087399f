#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/bet_catalogue.h"
#include "engine/money.h"
#include "engine/table_rules.h"

namespace rollwell {

struct TableState;

// Place bets are raised to pay whole dollars: multiples of 5 on 4, 5, 9, 10
// and of 6 on 6, 8 (by number index).
inline constexpr std::array<int, 6> placeMultiples{5, 5, 6, 6, 5, 5};
// Odds and lay odds are raised to multiples of 1 on 4, 10, 2 on 5, 9, 5 on 6, 8.
inline constexpr std::array<int, 6> oddsMultiples{1, 2, 5, 5, 2, 1};

// The smallest whole multiple of `dollars` that is not below the amount.
Money raiseToMultiple(Money amount, int dollars);

// The commission (`percent` of a human's buy bet or lay win) to the nearest
// whole dollar with ties to the even dollar; commissionText is as its panel
// shows it ("$ 1.00").
Money commissionOf(std::int64_t wholeDollars, int percent);
std::string commissionText(std::int64_t wholeDollars, int percent);
// A computer seat's buy commission: `percent` cut down to a whole dollar.
Money computerCommission(Money amount, int percent);
// The commission a bet of this kind owes, on its stake or on its win as its
// catalogue row says, at the table's rate and never below its least: the
// human's to the nearest dollar, a computer seat's cut down; nothing for a
// kind that pays none.
Money commissionDue(const BetKindFacts& kind, Money stake, Money win, const TableRules& rules, bool human);

// Raises the place bet in `slot` (8..13) to an even payoff; the human's
// amount is read back from its panel cell, and raising it sounds "chosen".
void roundPlaceBet(TableState& state, int seat, int slot);
// Records the commission of the buy bet in `slot` (14..19): the human's in
// its panel cell (replacing "Paid" or an older one), a computer seat's for
// this roll's settlement.
void setBuyCommission(TableState& state, int seat, int slot);

}  // namespace rollwell
