#include "engine/one_roll_bets.h"

#include <array>
#include <span>
#include <string_view>

#include "engine/bet_catalogue.h"
#include "engine/bookings.h"
#include "engine/result_lines.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

// What the settlement reads of a one-roll row on every roll, kept together;
// the rest it reads from the row when the table's rules or a result line ask.
struct OneRollBet {
    int slot;
    Totals winsOn;
    bool hardOnly;
    int times;
    const BetKindFacts* facts;
};

// The centre bets of a family that the one-roll rule settles, in the catalogue's order.
template <std::size_t N>
constexpr std::array<OneRollBet, N> oneRollBetsOf(Family family) {
    std::array<OneRollBet, N> bets{};
    std::size_t n = 0;
    for (const BetKindFacts& f : betCatalogue())
        if (f.family == family && f.settle == SettleRule::oneRoll)
            bets[n++] = {f.slot, f.winsOn, f.hardOnly, f.payoff.times, &f};
    return bets;
}

constexpr auto bigSixEightBets = oneRollBetsOf<2>(Family::bigSixEight);
constexpr auto fieldBet = oneRollBetsOf<1>(Family::field);
constexpr auto propositionBets = oneRollBetsOf<10>(Family::proposition);

int timesPaid(const OneRollBet& bet, const TableState& state) {
    const int t = state.total();
    const bool hardEnough = !bet.hardOnly || state.dice[1] == state.dice[2];
    if (!holds(bet.winsOn, t) || !hardEnough) return 0;
    if (bet.facts->kind == BetKind::field && t == 2) return state.rules.fieldTimesOnTwo;
    if (bet.facts->kind == BetKind::field && t == 12) return state.rules.fieldTimesOnTwelve;
    return bet.times;
}

// A bet the table lets stand loses only on its own totals.
bool losesThisRoll(const OneRollBet& bet, const TableState& state) {
    return bet.facts->oneRoll.in(state.rules) || holds(bet.facts->standingLosesOn, state.total());
}

// A standing hard way that wins stays up: only its easy way or a 7 decides it.
bool staysUpAfterWin(const OneRollBet& bet, const TableState& state) {
    return bet.hardOnly && !bet.facts->oneRoll.in(state.rules);
}

// A bet off on a come-out roll stands through it.
bool offThisRoll(const OneRollBet& bet, const TableState& state) {
    return state.rollsSinceLastPoint == 1 && !bet.facts->worksOn(state.rules, true, state.betsWorkOnComeOut);
}

// Decides a family's one-roll bets together and takes them down: each is
// recorded and written, and the seat's roll row takes their wins and losses
// in one booking. True when none is left standing.
template <std::size_t N>
bool settleTogether(TableState& state, int seat, const std::array<OneRollBet, N>& bets) {
    Money won;
    Money lost;
    bool allDecided = true;
    for (const OneRollBet& b : bets) {
        Money& stake = state.seat(seat).bets[b.slot];
        if (stake > Money{}) {
            const bool off = offThisRoll(b, state);
            const int times = off ? 0 : timesPaid(b, state);
            if (times > 0) {
                const Money payoff = stake * times;
                won += payoff;
                if (state.keepsResultLines)
                    writeWinLine(state.winLines.write(b.slot, seat), b.facts->resultLabel, payoff, stake);
                recordDecision(state, seat, b.slot, stake, payoff, Money{});
                if (staysUpAfterWin(b, state)) {
                    allDecided = false;
                    continue;
                }
            } else if (!off && losesThisRoll(b, state)) {
                lost += stake;
                if (state.keepsResultLines)
                    writeLossLine(state.lossLines.write(b.slot, seat), b.facts->resultLabel, stake);
                recordDecision(state, seat, b.slot, stake, Money{}, stake);
            } else {
                allDecided = false; // off this roll, or standing for its number or a 7
                continue;
            }
        }
        stake = Money{};
    }
    if (!won.isZero() || !lost.isZero()) {
        RowBooking& row = bookingNow(state, seat);
        row.won += won;
        row.lost += lost;
    }
    return allDecided;
}

// Most seats hold no bet of a family on most rolls: such a family has
// nothing to decide, no stake to clear and no chip to take off.
bool holdsBet(TableState& state, int seat, int first, int last) {
    for (int s = first; s <= last; ++s)
        if (!state.seat(seat).bets[s].isZero()) return true;
    return false;
}

// The chips and the human's cells of the bets decided; a standing bet keeps
// both. Most rolls every bet was decided.
void takeDecidedDown(TableState& state, int seat, int first, int last, std::span<Cell> humanCells, bool allDecided) {
    const bool human = seat == state.humanSeat;
    // A seat with no cells on a table without pictures has nothing to take down.
    if (!human && !state.layout.keepsPictures()) return;
    for (int s = first; s <= last; ++s) {
        if (!allDecided && !state.seat(seat).bets[s].isZero()) continue;
        state.layout.removeChip(seat, s);
        if (human && s - first < static_cast<int>(humanCells.size())) humanCells[s - first].clear();
    }
}

struct HornCase {
    int total;
    int times;
    std::string_view winLabel;
    std::string_view lossLabel;
};
// Each quarter pays as the bet on its single total.
constexpr std::array<HornCase, 4> hornCases{{
    {2, factsOf(BetKind::two).payoff.times, "Horn (2) -- $", "Horn bet 3,11,12 - $"},
    {3, factsOf(BetKind::three).payoff.times, "Horn (3) -- $", "Horn bet 2,11,12 - $"},
    {11, factsOf(BetKind::yo).payoff.times, "Horn (11) -- $", "Horn bet 2,3,12 - $"},
    {12, factsOf(BetKind::twelve).payoff.times, "Horn (12) -- $", "Horn bet 2,3,11 - $"},
}};

// The horn is one stake in four quarters on 2, 3, 11 and 12: the quarter on
// the total wins, the other three lose on the same roll. Takes the stake down.
void settleHorn(TableState& state, int seat) {
    const Money stake = state.seat(seat).bets[slot::horn];
    state.seat(seat).bets[slot::horn] = Money{};
    if (stake <= Money{}) return;
    const int s = state.total();
    for (const HornCase& h : hornCases) {
        if (h.total != s) continue;
        const double quarter = stake.toDouble() / 4;
        const double payoff = quarter * h.times;
        const Money won = Money::fromDouble(payoff);
        const Money lost = stake - Money::fromDouble(quarter);
        RowBooking& row = bookingNow(state, seat);
        row.won += won;
        row.lost += lost;
        if (state.keepsResultLines) {
            writeWinLine(state.winLines.write(slot::horn, seat), h.winLabel, payoff, quarter);
            writeLossLine(state.lossLines.write(slot::horn, seat), h.lossLabel, lost);
        }
        recordDecision(state, seat, slot::horn, stake, won, lost);
        return;
    }
    bookLoss(state, seat, slot::horn, "Horn bet -- $", stake);
}

}  // namespace

void settleBigSixEight(TableState& state, int seat) {
    if (holdsBet(state, seat, slot::big6, slot::big8)) {
        const bool allDecided = settleTogether(state, seat, bigSixEightBets);
        takeDecidedDown(state, seat, slot::big6, slot::big8, state.cells.big6_8BetAmount, allDecided);
    } else if (seat == state.humanSeat) {
        for (Cell& cell : state.cells.big6_8BetAmount) cell.clear();
    }
}

void settleField(TableState& state, int seat) {
    if (holdsBet(state, seat, slot::field, slot::field)) {
        const bool allDecided = settleTogether(state, seat, fieldBet);
        takeDecidedDown(state, seat, slot::field, slot::field, {&state.cells.fieldBetAmount, 1}, allDecided);
    } else if (seat == state.humanSeat) {
        state.cells.fieldBetAmount.clear();
    }
}

void settlePropositions(TableState& state, int seat) {
    if (holdsBet(state, seat, slot::anySeven, slot::twelve)) {
        const bool allDecided = settleTogether(state, seat, propositionBets);
        settleHorn(state, seat);
        takeDecidedDown(state, seat, slot::anySeven, slot::twelve, state.cells.propBetAmnt, allDecided);
    } else if (seat == state.humanSeat) {
        for (Cell& cell : state.cells.propBetAmnt) cell.clear();
    }
}

}  // namespace rollwell
