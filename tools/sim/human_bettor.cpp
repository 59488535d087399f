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
}  // namespace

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
    placeAmount(table, family::passCome, 0, slot::comeBox, ten);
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
        placeAmount(table, family::place, i, slot::place + i, ten);
        placeAmount(table, family::buy, i, slot::buy + i, twenty);
        if (table.bet(slot::lay + i).isZero()) {
            openLayPanel(table, panel_, i, false);
            chooseLayWin(panel_, 20);
            setWinAmountUncounted(table, panel_);
        }
    }
    for (int row = 0; row < 11; ++row) {
        placeAmount(table, family::proposition, row, slot::anySeven + row, row == 3 ? one : five);
    }
    placeAmount(table, family::bigSixEight, 0, slot::big6, ten);
    placeAmount(table, family::bigSixEight, 1, slot::big8, ten);
    placeAmount(table, family::field, 0, slot::field, ten);
}

}  // namespace rollwell::sim
