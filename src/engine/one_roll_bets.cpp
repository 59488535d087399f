#include "engine/one_roll_bets.h"

#include <array>
#include <string_view>

#include "engine/bookings.h"
#include "engine/result_lines.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

// A one-roll bet's outcome: pays `times` × stake, or loses (times 0).
void decide(TableState& state, int s, std::string_view label, int times) {
    const Money stake = state.bet(s);
    if (stake <= Money{}) return;
    if (times > 0)
        bookWin(state, s, label, stake * times, stake);
    else
        bookLoss(state, s, label, stake);
}

// Most seats hold no bet of a family on most rolls: such a family has
// nothing to decide, no stake to clear and no chip to take off.
bool holdsBet(TableState& state, int first, int last) {
    for (int s = first; s <= last; ++s)
        if (!state.bet(s).isZero()) return true;
    return false;
}

void clearSlots(TableState& state, int first, int last) {
    for (int s = first; s <= last; ++s) {
        state.bet(s) = Money{};
        state.layout.removeChip(state.currentSeat, s);
    }
}

struct HornCase {
    int total;
    int times;
    std::string_view winLabel;
    std::string_view lossLabel;
};
constexpr std::array<HornCase, 4> hornCases{{
    {2, 30, "Horn (2) -- $", "Horn bet 3,11,12 - $"},
    {3, 15, "Horn (3) -- $", "Horn bet 2,11,12 - $"},
    {11, 15, "Horn (11) -- $", "Horn bet 2,3,12 - $"},
    {12, 30, "Horn (12) -- $", "Horn bet 2,3,11 - $"},
}};

// The horn is one stake in four quarters on 2, 3, 11 and 12: the quarter on
// the total wins, the other three lose on the same roll.
void settleHorn(TableState& state) {
    const Money stake = state.bet(slot::horn);
    if (stake <= Money{}) return;
    const int s = state.total();
    for (const HornCase& h : hornCases) {
        if (h.total != s) continue;
        const double quarter = stake.toDouble() / 4;
        const double payoff = quarter * h.times;
        const Money won = Money::fromDouble(payoff);
        const Money lost = stake - Money::fromDouble(quarter);
        state.wonNow() += won;
        state.lostNow() += lost;
        if (state.keepsResultLines) {
            writeWinLine(state.newWinLine(slot::horn), h.winLabel, payoff, quarter);
            writeLossLine(state.newLossLine(slot::horn), h.lossLabel, lost);
        }
        announceDecision(state, slot::horn, stake, won, lost);
        return;
    }
    bookLoss(state, slot::horn, "Horn bet -- $", stake);
}

bool isHard(const TableState& state, int die) { return state.dice[1] == die && state.dice[2] == die; }

}  // namespace

void settleBigSixEight(TableState& state) {
    const int s = state.total();
    if (holdsBet(state, slot::big6, slot::big8)) {
        decide(state, slot::big6, "Big Six -- $", s == 6 ? 1 : 0);
        decide(state, slot::big8, "Big Eight - $", s == 8 ? 1 : 0);
        clearSlots(state, slot::big6, slot::big8);
    }
    if (state.isHuman()) {
        for (Cell& cell : state.cells.big6_8BetAmount) cell.clear();
    }
}

void settleField(TableState& state) {
    if (holdsBet(state, slot::field, slot::field)) {
        const int s = state.total();
        int times = 0;
        if (s == 3 || s == 4 || s == 9 || s == 10 || s == 11) times = 1;
        if (s == 2 || s == 12) times = 2;
        decide(state, slot::field, "Field Bet ----- $", times);
        clearSlots(state, slot::field, slot::field);
    }
    if (state.isHuman()) state.cells.fieldBetAmount.clear();
}

void settlePropositions(TableState& state) {
    if (holdsBet(state, slot::anySeven, slot::twelve)) {
        const int s = state.total();
        decide(state, slot::anySeven, "Any Seven - $", s == 7 ? 4 : 0);
        decide(state, slot::anyCraps, "Any Craps -- $", (s == 2 || s == 3 || s == 12) ? 7 : 0);
        decide(state, slot::yo, "Yo Eleven -- $", s == 11 ? 15 : 0);
        settleHorn(state);
        decide(state, slot::hard4, "Hard 4 ----- $", isHard(state, 2) ? 7 : 0);
        decide(state, slot::hard6, "Hard 6 ----- $", isHard(state, 3) ? 9 : 0);
        decide(state, slot::hard8, "Hard 8 ----- $", isHard(state, 4) ? 9 : 0);
        decide(state, slot::hard10, "Hard 10 ---- $", isHard(state, 5) ? 7 : 0);
        decide(state, slot::two, "Two -------- $", s == 2 ? 30 : 0);
        decide(state, slot::three, "Three ------ $", s == 3 ? 15 : 0);
        decide(state, slot::twelve, "Twelve ---- $", s == 12 ? 30 : 0);
        clearSlots(state, slot::anySeven, slot::twelve);
    }
    if (state.isHuman()) {
        for (Cell& cell : state.cells.propBetAmnt) cell.clear();
    }
}

}  // namespace rollwell
