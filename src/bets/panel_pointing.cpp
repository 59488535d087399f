#include "bets/panel_pointing.h"

#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "engine/table_state.h"

namespace rollwell {

PointedRow pointAtPanelRow(const TableState& table, BetPanelState& panels, int f, int row) {
    if (f == family::passCome || f == family::dontPassCome || f == family::field) return {};
    if (f == family::bigSixEight) {
        panels.openRow = row;
        return {};
    }
    if (f == family::layNo || f == family::rightOdds || f == family::freeOddsOnNo) panels.oddsRow = row;
    if (f != family::layNo && f != family::freeOddsOnNo) panels.openRow = row;
    return {.showsInfo = true,
            .info = betInfo(f, row, panels.oddsMultiple, table.rules),
            .hornNote = f == family::proposition && row == hornRow};
}

}  // namespace rollwell
