#pragma once

namespace rollwell {

struct TableState;

// Line bets and their odds of one seat, in the settlement order.
void settleComeBox(TableState& state, int seat);
void settleDontBar(TableState& state, int seat);
void settleNumberLineBets(TableState& state, int seat);
void settleDontNumberBets(TableState& state, int seat);
void settleRightOdds(TableState& state, int seat); // makes the point first
void makePoint(TableState& state);
void settleFreeOddsOnNo(TableState& state, int seat);

}  // namespace rollwell
