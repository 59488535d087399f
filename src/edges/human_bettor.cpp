#include "edges/human_bettor.h"

#include "bets/bet_families.h"
#include "bets/human_placement.h"
#include "bets/lay_bets.h"
#include "bets/odds_sizing.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

// The amount label clicked for a kind's bet, "$ 10.00" and so on: $20 on a
// buy bet, $5 on a centre bet, $1 a part on a bet of several (the horn's).
constexpr std::int64_t labelDollars(const BetKindFacts& f) {
    if (f.family == Family::buy) return 20;
    if (f.stakeParts > 1) return 1;
    if (f.family == Family::proposition) return 5;
    return 10;
}
constexpr std::int64_t winDollars = 20; // the win a lay bet is set to

// The kinds bet from the amount labels once checked: all but the bar's,
// whose slot follows the roll.
constexpr bool checkedOnce(const BetKindFacts& f) {
    return isAmountFamily(f.family) && f.family != Family::dontPassCome;
}

}  // namespace

HumanBettor::HumanBettor(TableState& table) {
    std::array<bool, slotCount> slotTaken{};
    for (const BetKindFacts& f : betCatalogue()) {
        const auto k = static_cast<std::size_t>(f.kind);
        const PutBack p{f.kind, f.family, f.row, f.slot};
        putBacks_[k] = p;
        if (checkedOnce(f)) {
            checked_[k] = check(table, f.family, f.row, labelDollars(f));
            if (checked_[k] && !slotTaken[static_cast<std::size_t>(f.slot)]) amountBets_.push_back(&*checked_[k]);
            slotTaken[static_cast<std::size_t>(f.slot)] = true;
        }
        if (f.family == Family::rightOdds) odds_.push_back(p);
        if (f.family == Family::freeOddsOnNo) layOdds_.push_back(p);
        if (f.family == Family::layNo) lays_.push_back(p);
    }
}

std::optional<CheckedBet> HumanBettor::check(TableState& table, Family family, int row, std::int64_t dollars) {
    panel_.openFamily = family;
    panel_.openRow = row;
    return checkBet(table, panel_, dollars);
}

// The bets are not counted on the table here: nothing reads the money on
// the table before the roll's settlement counts every seat's.
void HumanBettor::placeAmount(TableState& table, Family family, int row, int slot, int dollars) {
    if (!table.human().bets[slot].isZero()) return;
    panel_.openFamily = family;
    panel_.openRow = row;
    placeDollarsUncounted(table, panel_, dollars);
}

// Puts a checked bet down again once its slot is empty. Like placeAmount's,
// the bet is left for the settlement to count.
void HumanBettor::putBackChecked(TableState& table, BetKind kind) {
    const std::optional<CheckedBet>& bet = checked_[static_cast<std::size_t>(kind)];
    if (bet && table.human().bets[bet->slot].isZero()) putDownUncounted(table, *bet);
}

void HumanBettor::placeMissingBets(TableState& table) {
    const SeatRecord& human = table.human();
    for (const CheckedBet* bet : amountBets_)
        if (human.bets[bet->slot].isZero()) putDownUncounted(table, *bet);
    putBackBar(table);
    if (!table.comeOut) {
        for (const PutBack& p : odds_) putBackOdds(table, p, true);
        sizeLayOdds(table);
        for (const PutBack& p : layOdds_) putBackOdds(table, p, false);
    }
    for (const PutBack& p : lays_) putBackLay(table, p);
}

void HumanBettor::putBackComeBox(TableState& table) { putBackChecked(table, BetKind::come); }

void HumanBettor::putBackBar(TableState& table) {
    const PutBack& bar = putBacks_[static_cast<std::size_t>(table.comeOut ? BetKind::dontPass : BetKind::dontCome)];
    placeAmount(table, bar.family, bar.row, bar.slot, labelDollars(factsOf(bar.kind)));
}

void HumanBettor::putBackOdds(TableState& table, const PutBack& odds, bool rightWay) {
    const int i = odds.row;
    const int line = rightWay ? travelledPass(i) : travelledDont(i);
    const SeatRecord& human = table.human();
    if (table.comeOut || human.travelled[line] <= Money{} || !human.bets[odds.slot].isZero()) return;
    panel_.rightWay = rightWay;
    const Refusal opened = rightWay ? openRightOddsRow(table, panel_, i) : openLayOddsRow(table, panel_, i);
    if (opened == Refusal::none) placeOddsUncounted(table, panel_);
    panel_.rightWay = true;
}

void HumanBettor::sizeLayOdds(TableState& table) { showLayOddsRows(table, panel_); }

void HumanBettor::putBackLay(TableState& table, const PutBack& lay) {
    if (!table.human().bets[lay.slot].isZero()) return;
    openLayPanel(table, panel_, lay.row, false);
    chooseLayWin(panel_, winDollars);
    setWinAmountUncounted(table, panel_);
}

void HumanBettor::putBack(TableState& table, BetKind kind) {
    const PutBack& p = putBacks_[static_cast<std::size_t>(kind)];
    switch (p.family) {
        case Family::dontPassCome: return putBackBar(table);
        case Family::rightOdds: return putBackOdds(table, p, true);
        case Family::freeOddsOnNo:
            if (!table.comeOut) sizeLayOdds(table);
            return putBackOdds(table, p, false);
        case Family::layNo: return putBackLay(table, p);
        case Family::none: return;
        default: return putBackChecked(table, p.kind);
    }
}

}  // namespace rollwell
