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
void putBack(TableState& table, const std::optional<CheckedBet>& bet) {
    if (bet && table.bet(bet->slot).isZero()) putDownUncounted(table, *bet);
}
}  // namespace

HumanBettor::HumanBettor(TableState& table)
    : comeBox_(check(table, family::passCome, 0, ten)), field_(check(table, family::field, 0, ten)) {
    for (int i = 0; i < 6; ++i) {
        place_[i] = check(table, family::place, i, ten);
        buy_[i] = check(table, family::buy, i, twenty);
    }
    for (int row = 0; row < 11; ++row)
        propositions_[row] = check(table, family::proposition, row, row == 3 ? one : five);
    for (int row = 0; row < 2; ++row) bigSixEight_[row] = check(table, family::bigSixEight, row, ten);
}

std::optional<CheckedBet> HumanBettor::check(TableState& table, int family, int row, std::int64_t dollars) {
    panel_.openFamily = family;
    panel_.openRow = row;
    return checkBet(table, panel_, dollars);
}

// The bets are not counted on the table here: nothing reads the money on
// the table before the roll's settlement counts every seat's.
void HumanBettor::placeAmount(TableState& table, int family, int row, int slot, int dollars) {
    if (!table.bet(slot).isZero()) return;
    panel_.openFamily = family;
    panel_.openRow = row;
    placeDollarsUncounted(table, panel_, dollars);
}

void HumanBettor::placeMissingBets(TableState& table) {
    table.currentSeat = table.humanSeat;
    putBack(table, comeBox_);
    placeAmount(table, family::dontPassCome, 0, table.comeOut ? slot::dontPass : slot::dontCome, ten);

    if (!table.comeOut) {
        for (int i = 0; i < 6; ++i) {
            if (table.travelled(travelledPass(i)) > Money{} && table.bet(slot::rightOdds + i).isZero()) {
                panel_.rightWay = true;
                if (openRightOddsRow(table, panel_, i) == Refusal::none) placeOddsUncounted(table, panel_);
            }
        }
        panel_.rightWay = false;
        showLayOddsRows(table, panel_);
        for (int i = 0; i < 6; ++i) {
            if (table.travelled(travelledDont(i)) > Money{} && table.bet(slot::freeOddsOnNo + i).isZero()) {
                if (openLayOddsRow(table, panel_, i) == Refusal::none) placeOddsUncounted(table, panel_);
            }
        }
        panel_.rightWay = true;
    }

    for (int i = 0; i < 6; ++i) {
        putBack(table, place_[i]);
        putBack(table, buy_[i]);
        if (table.bet(slot::lay + i).isZero()) {
            openLayPanel(table, panel_, i, false);
            chooseLayWin(panel_, 20);
            setWinAmountUncounted(table, panel_);
        }
    }
    for (const std::optional<CheckedBet>& bet : propositions_) putBack(table, bet);
    for (const std::optional<CheckedBet>& bet : bigSixEight_) putBack(table, bet);
    putBack(table, field_);
}

}  // namespace rollwell::sim
