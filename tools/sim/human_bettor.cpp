/*
 * Keeps the simulated human's standing bets: one of each kind, put back whenever its slot is
 * empty. The constructor checks the fixed-amount bets once and keeps each as an optional
 * CheckedBet. The putBack methods later drop that bet into an empty slot. The bar, odds and lay
 * bets are placed anew through the panel each time. All placement is uncounted, leaving the money
 * on the table to the roll's settlement. One panel_ is shared, so every placement sets its family
 * and row first.
 */
#include "sim/human_bettor.h"

#include "bets/bet_families.h"
#include "bets/human_placement.h"
#include "bets/lay_bets.h"
#include "bets/odds_sizing.h"
#include "engine/table_state.h"

namespace rollwell::sim {

namespace {
// The amount labels clicked: "$ 10.00" and so on.
constexpr int ten = 10;
constexpr int twenty = 20;
constexpr int five = 5;
constexpr int one = 1; // the horn takes four times the chosen amount

// Puts a checked bet down again once its slot is empty. Like placeAmount's,
// the bet is left for the settlement to count.
void putBackChecked(TableState& table, const std::optional<CheckedBet>& bet) {
    // An empty optional puts nothing down. A slot that still holds money is left as it is.
    if (bet && table.human().bets[bet->slot].isZero()) putDownUncounted(table, *bet);
}
}  // namespace

HumanBettor::HumanBettor(TableState& table)
    : comeBox_(check(table, Family::passCome, 0, ten)), field_(check(table, Family::field, 0, ten)) {
    for (int i = 0; i < 6; ++i) {
        place_[i] = check(table, Family::place, i, ten);
        buy_[i] = check(table, Family::buy, i, twenty);
    }
    for (int row = 0; row < 11; ++row)
        propositions_[row] = check(table, Family::proposition, row, row == 3 ? one : five);
    for (int row = 0; row < 2; ++row) bigSixEight_[row] = check(table, Family::bigSixEight, row, ten);
}

std::optional<CheckedBet> HumanBettor::check(TableState& table, Family family, int row, std::int64_t dollars) {
    panel_.openFamily = family;
    panel_.openRow = row;
    return checkBet(table, panel_, dollars);
}

// The bets are not counted on the table here: nothing reads the money on
// the table before the roll's settlement counts every seat's.
void HumanBettor::placeAmount(TableState& table, Family family, int row, int slot, int dollars) {
    // A slot that already holds a bet keeps it, so calling this before every roll only refills
    // bets that were decided.
    if (!table.human().bets[slot].isZero()) return;
    panel_.openFamily = family;
    panel_.openRow = row;
    placeDollarsUncounted(table, panel_, dollars);
}

void HumanBettor::placeMissingBets(TableState& table) {
    putBackComeBox(table);
    putBackBar(table);
    // Right and lay odds are put back only off the come-out. The lay odds rows are sized once
    // before the six lay odds put-backs.
    if (!table.comeOut) {
        for (int i = 0; i < 6; ++i) putBackRightOdds(table, i);
        sizeLayOdds(table);
        for (int i = 0; i < 6; ++i) putBackLayOdds(table, i);
    }
    for (int i = 0; i < 6; ++i) {
        putBackPlace(table, i);
        putBackBuy(table, i);
        putBackLay(table, i);
    }
    for (int row = 0; row < static_cast<int>(propositions_.size()); ++row) putBackProposition(table, row);
    for (int row = 0; row < static_cast<int>(bigSixEight_.size()); ++row) putBackBigSixEight(table, row);
    putBackField(table);
}

void HumanBettor::putBackComeBox(TableState& table) { putBackChecked(table, comeBox_); }

void HumanBettor::putBackBar(TableState& table) {
    // On the come-out the bar bet goes in the don't pass slot, otherwise in the don't come slot,
    // so one call covers both.
    placeAmount(table, Family::dontPassCome, 0, table.comeOut ? slot::dontPass : slot::dontCome, ten);
}

void HumanBettor::placeOdds(TableState& table, int i, bool rightWay) {
    panel_.rightWay = rightWay;
    const Refusal opened = rightWay ? openRightOddsRow(table, panel_, i) : openLayOddsRow(table, panel_, i);
    if (opened == Refusal::none) placeOddsUncounted(table, panel_);
    // rightWay goes back to true whether or not the row opened, so the shared panel is right-way
    // for the next placement.
    panel_.rightWay = true;
}

void HumanBettor::sizeLayOdds(TableState& table) { showLayOddsRows(table, panel_); }

void HumanBettor::putBackPlace(TableState& table, int i) { putBackChecked(table, place_[i]); }

void HumanBettor::putBackBuy(TableState& table, int i) { putBackChecked(table, buy_[i]); }

void HumanBettor::putBackLay(TableState& table, int i) {
    if (!table.human().bets[slot::lay + i].isZero()) return;
    // Each lay bet is sized by its win: the panel is set to win 20 and the matching lay is put
    // down uncounted.
    openLayPanel(table, panel_, i, false);
    chooseLayWin(panel_, 20);
    setWinAmountUncounted(table, panel_);
}

void HumanBettor::putBackProposition(TableState& table, int row) { putBackChecked(table, propositions_[row]); }

void HumanBettor::putBackBigSixEight(TableState& table, int row) { putBackChecked(table, bigSixEight_[row]); }

void HumanBettor::putBackField(TableState& table) { putBackChecked(table, field_); }

void HumanBettor::putBack(TableState& table, BetKind kind) {
    const BetKindFacts& f = factsOf(kind);
    switch (f.family) {
        case Family::passCome: return putBackComeBox(table);
        case Family::dontPassCome: return putBackBar(table);
        case Family::rightOdds: return putBackRightOdds(table, f.row);
        case Family::freeOddsOnNo:
            // For a lay odds kind alone, the rows are sized here only off the come-out, as
            // placeMissingBets does.
            if (!table.comeOut) sizeLayOdds(table);
            return putBackLayOdds(table, f.row);
        case Family::place: return putBackPlace(table, f.row);
        case Family::buy: return putBackBuy(table, f.row);
        case Family::layNo: return putBackLay(table, f.row);
        case Family::proposition: return putBackProposition(table, f.row);
        case Family::bigSixEight: return putBackBigSixEight(table, f.row);
        case Family::field: return putBackField(table);
        case Family::none: return;
    }
}

}  // namespace rollwell::sim
