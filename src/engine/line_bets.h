#pragma once

namespace rollwell {

struct TableState;

// Line bets and their odds for the current seat, in the settlement order.
void settleComeBox(TableState& state);
void settleDontBar(TableState& state);
void settleNumberLineBets(TableState& state);
void settleDontNumberBets(TableState& state);
void settleRightOdds(TableState& state); // makes the point first
void makePoint(TableState& state);
void settleFreeOddsOnNo(TableState& state);

}  // namespace rollwell
