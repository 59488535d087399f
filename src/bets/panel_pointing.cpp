/*
 * Turns the pointer over a category panel's row into row tracking and an information line: pass,
 * don't pass and field rows change nothing, big 6/8 only sets openRow, and other families set
 * oddsRow, openRow or both by the two tests below.
 */
#include "bets/panel_pointing.h"

#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "engine/table_state.h"

namespace rollwell {

PointedRow pointAtPanelRow(const TableState& table, BetPanelState& panels, Family f, int row) {
    if (f == Family::passCome || f == Family::dontPassCome || f == Family::field) return {};
    if (f == Family::bigSixEight) {
        panels.openRow = row;
        return {};
    }
    if (f == Family::layNo || f == Family::rightOdds || f == Family::freeOddsOnNo) panels.oddsRow = row;
    if (f != Family::layNo && f != Family::freeOddsOnNo) panels.openRow = row;
    return {.showsInfo = true,
            .info = betInfo(f, row, panels.oddsMultiple, table.rules),
            .hornNote = f == Family::proposition && row == hornRow};
}

}  // namespace rollwell
