#pragma once

#include <array>
#include <string>

#include "bets/bet_units.h"
#include "engine/bet_family.h"
#include "engine/cell.h"
#include "engine/table_rules.h"

namespace rollwell {

// The human's bet panels: which bet is being made and the panel texts the
// rules read back (a label returns exactly the text last written).
struct BetPanelState {
    Family openFamily = Family::none;  // family of the category panel opened last
    Family shownFamily = Family::none; // family of the category panel showing; none while all are closed
    int openRow = 0;       // row of that family pointed at or clicked last
    int oddsRow = 0;       // number index of the odds or lay row being set
    int chosenAmount = 0;  // 1 + the amount label clicked last; 0 = none
    OddsMultiple oddsMultiple = OddsMultiple::x1;  // the game odds, up to the table's largest
    bool rightWay = true;
    // The free odds panels' notes that there is nothing to base odds on: the
    // right one goes the first time the pointer passes over the menu, the
    // lay one the first time its panel lists a don't bet; neither comes back.
    bool noLineBetNote = true;
    bool noDontBetNote = true;

    std::string unitText;   // the chosen entry of the unit list
    std::string savedUnitText = defaultUnitText; // the unit the fourteen-unit list comes back with
    bool buyUnits = false;  // the buy unit list stands in for the normal one
    std::array<std::string, 5> amountLabels;
    Cell oddsAmount;         // the odds panel's amount
    int layWinChoice = 20;   // the win slider of the lay panel
    Cell winAmount;          // the lay panel's win
};

}  // namespace rollwell
