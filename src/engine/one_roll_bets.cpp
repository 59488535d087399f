#include "engine/one_roll_bets.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/bookings.h"
#include "engine/result_lines.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

// A one-roll bet: the totals it wins on (one bit a total), whether only the
// hard way wins, and the payoff times the stake, doubled on the totals that
// pay double; on any other roll it loses.
struct OneRollBet {
    int slot;
    std::string_view label;
    std::uint16_t winningTotals;
    bool hardOnly;
    int times;
    std::uint16_t doubledTotals = 0;
};

constexpr std::uint16_t totals(std::initializer_list<int> list) {
    std::uint16_t bits = 0;
    for (int t : list) bits = static_cast<std::uint16_t>(bits | 1u << t);
    return bits;
}

constexpr std::array<OneRollBet, 2> bigSixEightBets{{
    {slot::big6, "Big Six -- $", totals({6}), false, 1},
    {slot::big8, "Big Eight - $", totals({8}), false, 1},
}};
constexpr std::array<OneRollBet, 1> fieldBet{{
    {slot::field, "Field Bet ----- $", totals({2, 3, 4, 9, 10, 11, 12}), false, 1, totals({2, 12})},
}};
constexpr std::array<OneRollBet, 10> propositionBets{{
    {slot::anySeven, "Any Seven - $", totals({7}), false, 4},
    {slot::anyCraps, "Any Craps -- $", totals({2, 3, 12}), false, 7},
    {slot::yo, "Yo Eleven -- $", totals({11}), false, 15},
    {slot::hard4, "Hard 4 ----- $", totals({4}), true, 7},
    {slot::hard6, "Hard 6 ----- $", totals({6}), true, 9},
    {slot::hard8, "Hard 8 ----- $", totals({8}), true, 9},
    {slot::hard10, "Hard 10 ---- $", totals({10}), true, 7},
    {slot::two, "Two -------- $", totals({2}), false, 30},
    {slot::three, "Three ------ $", totals({3}), false, 15},
    {slot::twelve, "Twelve ---- $", totals({12}), false, 30},
}};

int timesPaid(const OneRollBet& bet, const TableState& state) {
    const bool onTotal = (bet.winningTotals >> state.total() & 1) != 0;
    const bool hardEnough = !bet.hardOnly || state.dice[1] == state.dice[2];
    if (!onTotal || !hardEnough) return 0;
    return (bet.doubledTotals >> state.total() & 1) != 0 ? 2 * bet.times : bet.times;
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
            const int times = timesPaid(b, state);
            if (times > 0) {
                const Money payoff = stake * times;
                won += payoff;
                if (state.keepsResultLines) writeWinLine(state.newWinLine(b.slot), b.label, payoff, stake);
                recordDecision(state, b.slot, stake, payoff, Money{});
            } else {
                lost += stake;
                if (state.keepsResultLines) writeLossLine(state.newLossLine(b.slot), b.label, stake);
                recordDecision(state, b.slot, stake, Money{}, stake);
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

void removeChips(TableState& state, int first, int last) {
    for (int s = first; s <= last; ++s) state.layout.removeChip(state.currentSeat, s);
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
        removeChips(state, slot::big6, slot::big8);
    }
    if (state.isHuman()) {
        for (Cell& cell : state.cells.big6_8BetAmount) cell.clear();
    }
}

void settleField(TableState& state) {
    if (holdsBet(state, slot::field, slot::field)) {
        settleTogether(state, fieldBet);
        removeChips(state, slot::field, slot::field);
    }
    if (state.isHuman()) state.cells.fieldBetAmount.clear();
}

void settlePropositions(TableState& state) {
    if (holdsBet(state, slot::anySeven, slot::twelve)) {
        settleTogether(state, propositionBets);
        settleHorn(state);
        removeChips(state, slot::anySeven, slot::twelve);
    }
    if (state.isHuman()) {
        for (Cell& cell : state.cells.propBetAmnt) cell.clear();
    }
}

}  // namespace rollwell
