#include "engine/one_roll_bets.h"

#include <array>
#include <span>
#include <string_view>

#include "engine/bookings.h"
#include "engine/result_lines.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

// A centre bet: the totals it wins on, whether only the hard way wins, and
// the payoff times the stake. It loses on any other roll, unless the table
// lets it stand (`oneRoll` names the rule): then it loses only on
// `standingLosesOn` and waits through the other rolls.
struct OneRollBet {
    int slot;
    std::string_view label;
    Totals winningTotals;
    bool hardOnly;
    int times;
    bool TableRules::*oneRoll = nullptr;
    Totals standingLosesOn = 0;
    bool field = false; // paid the field's times on 2 and 12
};

constexpr std::array<OneRollBet, 2> bigSixEightBets{{
    {slot::big6, "Big Six -- $", totals({6}), false, 1, &TableRules::bigSixEightOneRoll, totals({7})},
    {slot::big8, "Big Eight - $", totals({8}), false, 1, &TableRules::bigSixEightOneRoll, totals({7})},
}};
constexpr std::array<OneRollBet, 1> fieldBet{{
    {slot::field, "Field Bet ----- $", totals({2, 3, 4, 9, 10, 11, 12}), false, 1, nullptr, 0, true},
}};
constexpr std::array<OneRollBet, 10> propositionBets{{
    {slot::anySeven, "Any Seven - $", totals({7}), false, 4},
    {slot::anyCraps, "Any Craps -- $", totals({2, 3, 12}), false, 7},
    {slot::yo, "Yo Eleven -- $", totals({11}), false, 15},
    {slot::hard4, "Hard 4 ----- $", totals({4}), true, 7, &TableRules::hardwaysOneRoll, totals({4, 7})},
    {slot::hard6, "Hard 6 ----- $", totals({6}), true, 9, &TableRules::hardwaysOneRoll, totals({6, 7})},
    {slot::hard8, "Hard 8 ----- $", totals({8}), true, 9, &TableRules::hardwaysOneRoll, totals({8, 7})},
    {slot::hard10, "Hard 10 ---- $", totals({10}), true, 7, &TableRules::hardwaysOneRoll, totals({10, 7})},
    {slot::two, "Two -------- $", totals({2}), false, 30},
    {slot::three, "Three ------ $", totals({3}), false, 15},
    {slot::twelve, "Twelve ---- $", totals({12}), false, 30},
}};

int timesPaid(const OneRollBet& bet, const TableState& state) {
    const int t = state.total();
    const bool hardEnough = !bet.hardOnly || state.dice[1] == state.dice[2];
    if (!holds(bet.winningTotals, t) || !hardEnough) return 0;
    if (bet.field && t == 2) return state.rules.fieldTimesOnTwo;
    if (bet.field && t == 12) return state.rules.fieldTimesOnTwelve;
    return bet.times;
}

bool losesThisRoll(const OneRollBet& bet, const TableState& state) {
    return bet.oneRoll == nullptr || state.rules.*bet.oneRoll || holds(bet.standingLosesOn, state.total());
}

// Hardways the table takes off on a come-out roll stand through it.
bool offThisRoll(const OneRollBet& bet, const TableState& state) {
    return bet.hardOnly && !state.rules.hardwaysWorkOnComeOut && state.rollsSinceLastPoint == 1;
}

// Decides a family's one-roll bets together and takes them down: each is
// recorded and written, and the seat's roll row takes their wins and losses
// in one booking.
template <std::size_t N>
void settleTogether(TableState& state, const std::array<OneRollBet, N>& bets) {
    Money won;
    Money lost;
    for (const OneRollBet& b : bets) {
        Money& stake = state.bet(b.slot);
        if (stake > Money{}) {
            if (offThisRoll(b, state)) continue;
            const int times = timesPaid(b, state);
            if (times > 0) {
                const Money payoff = stake * times;
                won += payoff;
                if (state.keepsResultLines) writeWinLine(state.newWinLine(b.slot), b.label, payoff, stake);
                recordDecision(state, b.slot, stake, payoff, Money{});
            } else if (losesThisRoll(b, state)) {
                lost += stake;
                if (state.keepsResultLines) writeLossLine(state.newLossLine(b.slot), b.label, stake);
                recordDecision(state, b.slot, stake, Money{}, stake);
            } else {
                continue; // a standing bet waits for its number or a 7
            }
        }
        stake = Money{};
    }
    if (!won.isZero()) state.wonNow() += won;
    if (!lost.isZero()) state.lostNow() += lost;
}

// Most seats hold no bet of a family on most rolls: such a family has
// nothing to decide, no stake to clear and no chip to take off.
bool holdsBet(TableState& state, int first, int last) {
    for (int s = first; s <= last; ++s)
        if (!state.bet(s).isZero()) return true;
    return false;
}

// The chips and the human's cells of the bets decided; a standing bet keeps both.
void takeDecidedDown(TableState& state, int first, int last, std::span<Cell> humanCells) {
    for (int s = first; s <= last; ++s) {
        if (!state.bet(s).isZero()) continue;
        state.layout.removeChip(state.currentSeat, s);
        if (state.isHuman() && s - first < static_cast<int>(humanCells.size())) humanCells[s - first].clear();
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
// the total wins, the other three lose on the same roll. Takes the stake down.
void settleHorn(TableState& state) {
    const Money stake = state.bet(slot::horn);
    state.bet(slot::horn) = Money{};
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
        recordDecision(state, slot::horn, stake, won, lost);
        return;
    }
    bookLoss(state, slot::horn, "Horn bet -- $", stake);
}

}  // namespace

void settleBigSixEight(TableState& state) {
    if (holdsBet(state, slot::big6, slot::big8)) {
        settleTogether(state, bigSixEightBets);
        takeDecidedDown(state, slot::big6, slot::big8, state.cells.big6_8BetAmount);
    } else if (state.isHuman()) {
        for (Cell& cell : state.cells.big6_8BetAmount) cell.clear();
    }
}

void settleField(TableState& state) {
    if (holdsBet(state, slot::field, slot::field)) {
        settleTogether(state, fieldBet);
        takeDecidedDown(state, slot::field, slot::field, {&state.cells.fieldBetAmount, 1});
    } else if (state.isHuman()) {
        state.cells.fieldBetAmount.clear();
    }
}

void settlePropositions(TableState& state) {
    if (holdsBet(state, slot::anySeven, slot::twelve)) {
        settleTogether(state, propositionBets);
        settleHorn(state);
        takeDecidedDown(state, slot::anySeven, slot::twelve, state.cells.propBetAmnt);
    } else if (state.isHuman()) {
        for (Cell& cell : state.cells.propBetAmnt) cell.clear();
    }
}

}  // namespace rollwell
