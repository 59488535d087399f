#include "players/computer_betting.h"

#include "bets/amount_rules.h"
#include "bets/seat_placement.h"
#include "engine/bet_catalogue.h"
#include "engine/random_source.h"

namespace rollwell {

namespace {

constexpr bool isNumberBet(Family family) { return family == Family::place || family == Family::buy; }

// The place and buy kinds, whose markers a come-out clears.
constexpr std::array<BetKind, 12> numberBetKinds = [] {
    std::array<BetKind, 12> kinds{};
    std::size_t n = 0;
    for (const BetKindFacts& f : catalogue::rows)
        if (isNumberBet(f.family)) kinds[n++] = f.kind;
    return kinds;
}();

// The kind of one seat's bet: a draw of the slots 1..33 read as the kinds in
// them, remapped so that the seat never bets the place 6 or 8, the odds or
// the horn, and takes at most one number bet a roll.
BetKind computerBetKind(ComputerBetting& memory, RandomSource& random, int seat, bool& numberBetTaken) {
    BetKind kind = *kindInSlot(random.pickRandom(33));
    const BetKindFacts& drawn = factsOf(kind);
    // Odds on 6, 8, 9 or 10: one of the four hard ways, drawn again.
    if (drawn.family == Family::rightOdds && drawn.row >= 2)
        kind = catalogue::kindAt(BetKind::hard4, random.pickRandom(4) - 1);
    // Odds on 4 or 5, and the place 6 or 8: a come bet.
    if (drawn.family == Family::rightOdds && drawn.row < 2) kind = BetKind::come;
    if (kind == BetKind::place6 || kind == BetKind::place8) kind = BetKind::come;
    if (kind == BetKind::horn) kind = BetKind::field;
    if (isNumberBet(factsOf(kind).family)) {
        // One number bet a roll: a second draws the bet twelve kinds on in
        // the catalogue; a seat that already bet this number since the
        // come-out bets the field instead.
        bool& taken = memory.numberBetMarker[static_cast<std::size_t>(kind)][static_cast<std::size_t>(seat)];
        if (numberBetTaken) {
            kind = catalogue::kindAt(kind, 12);
        } else {
            numberBetTaken = true;
            if (taken)
                kind = BetKind::field;
            else
                taken = true;
        }
    }
    return kind;
}

// A casino's regulars back their line bets on the numbers with single odds,
// within any game odds the table offers; on this game's own table they never did.
void takeOddsAsRegulars(TableState& state, int seat) {
    if (state.rules.kind != TableKind::casino || state.comeOut) return;
    SeatRecord& own = state.seat(seat);
    for (int i = 0; i < 6; ++i) {
        const Money line = own.travelled[travelledPass(i)];
        if (line <= Money{} || !own.bets[slot::rightOdds + i].isZero()) continue;
        own.bets[slot::rightOdds + i] = raiseToMultiple(Money::dollars(line.wholeDollars()), oddsMultiples[i]);
        placeSeatBet(state, seat, Family::rightOdds, i);
    }
}

}  // namespace

ComputerBet drawComputerBet(ComputerBetting& memory, RandomSource& random, int seat, bool& numberBetTaken) {
    const BetKind kind = computerBetKind(memory, random, seat, numberBetTaken);
    const int amount = random.pickRandom(50);
    return {kind, (amount + 9) / 10 * 10};
}

void forgetNumberBets(ComputerBetting& memory, int seat) {
    for (BetKind kind : numberBetKinds)
        memory.numberBetMarker[static_cast<std::size_t>(kind)][static_cast<std::size_t>(seat)] = false;
}

void placeComputerBets(TableState& state, ComputerBetting& memory, RandomSource& random) {
    if (state.rollsSinceLastPoint == 0)
        for (int seat = 0; seat < seatCount; ++seat)
            if (seat != state.humanSeat) forgetNumberBets(memory, seat);
    bool numberBetTaken = false;
    for (int seat = 0; seat < seatCount; ++seat) {
        if (seat == state.humanSeat) continue;
        const ComputerBet bet = drawComputerBet(memory, random, seat, numberBetTaken);
        const BetKindFacts& f = factsOf(bet.kind);
        state.seat(seat).bets[f.slot] = Money::dollars(bet.dollars);
        placeSeatBet(state, seat, f.family, f.row);
        takeOddsAsRegulars(state, seat);
    }
}

}  // namespace rollwell
