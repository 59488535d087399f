/*
 * Works out the amounts the bet rules round to and the commissions buy bets owe, and writes them
 * into a seat's record in TableState. Only for the human seat does it also fill the panel cell and
 * play a sound. commissionDue chooses the rounding by who bets: the human's commission goes to the
 * nearest dollar, a computer seat's is cut down.
 */
#include "bets/amount_rules.h"

#include <algorithm>

#include "bets/bet_families.h"
#include "engine/sound_effects.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

constexpr std::int64_t dollarUnits = Money::unitsPerDollar;

}  // namespace

Money raiseToMultiple(Money amount, int dollars) {
    const std::int64_t step = dollars * dollarUnits;
    const std::int64_t units = amount.units();
    // Division rounds toward zero, so one more step is added when any units are left over: $7
    // raised to a multiple of 5 is 1 step with $2 left, so 2 steps, which is $10.
    const std::int64_t steps = units / step + (units % step > 0 ? 1 : 0);
    return Money::fromUnits(steps * step);
}

Money commissionOf(std::int64_t wholeDollars, int percent) {
    const std::int64_t hundredths = wholeDollars * percent;
    std::int64_t commission = hundredths / 100;
    const std::int64_t rest = hundredths % 100;
    // Ties go to the even dollar. $30 at 5% is 150 hundredths, which is 1 with 50 left, and 1 is
    // odd, so $2. $10 at 5% is 50, which is 0 and even, so $0. $25 at 5% is 125, so $1.
    if (rest > 50 || (rest == 50 && commission % 2 == 1)) commission += 1;
    return Money::dollars(commission);
}

std::string commissionText(std::int64_t wholeDollars, int percent) {
    return cellText(commissionOf(wholeDollars, percent));
}

Money computerCommission(Money amount, int percent) {
    // Integer division cuts toward zero: $30 at 5% is 1.5 dollars, so $1.
    return Money::dollars(amount.units() * percent / 100 / dollarUnits);
}

Money commissionDue(const BetKindFacts& kind, Money stake, Money win, const TableRules& rules, bool human) {
    if (kind.commission == Commission::none) return {};
    const Money base = kind.commission == Commission::stake ? stake : win;
    const int percent = rules.commissionPercent;
    const Money due = human ? commissionOf(base.wholeDollars(), percent) : computerCommission(base, percent);
    // The least commission is applied after rounding, so a small stake still owes the table's
    // minimum.
    return std::max(due, Money::dollars(rules.minimumCommission));
}

void roundPlaceBet(TableState& state, int seat, int slot) {
    const int r = slot - slot::place;
    if (!isNumberIndex(r)) return;
    const bool human = seat == state.humanSeat;
    Cell& cell = state.cells.placeBetAmount[static_cast<std::size_t>(r)];
    const Money amount = state.seat(seat).bets[slot];
    const Money raised = raiseToMultiple(amount, placeMultiples[static_cast<std::size_t>(r)]);
    // Every seat's bet is raised in its record, but only the human's is shown in the cell and
    // sounded.
    state.seat(seat).bets[slot] = raised;
    if (!human) return;
    cell.setAmount(raised);
    if (raised != amount) playSound(state, SoundEffect::chosen);
}

void setBuyCommission(TableState& state, int seat, int slot) {
    const int r = slot - slot::buy;
    if (!isNumberIndex(r)) return;
    const auto i = static_cast<std::size_t>(r);
    const bool human = seat == state.humanSeat;
    const Money due =
        commissionDue(factsOf(*kindInSlot(slot)), state.seat(seat).bets[slot], Money{}, state.rules, human);
    if (human) {
        state.humanBuyCommissionDue[i] = due;
        state.cells.buyCommissionDue[i].setAmount(due);
    } else {
        state.seat(seat).computerBuyCommission[i] = due;
    }
}

}  // namespace rollwell
