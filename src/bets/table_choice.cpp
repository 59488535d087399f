#include "bets/table_choice.h"

#include <algorithm>

#include "bets/bet_panel_state.h"
#include "engine/table_state.h"

namespace rollwell {

bool humanTableClear(const TableState& state) {
    const SeatRecord& human = state.human();
    return std::ranges::all_of(human.bets, [](Money m) { return m.isZero(); }) &&
           std::ranges::all_of(human.travelled, [](Money m) { return m.isZero(); });
}

void changeTable(TableState& state, BetPanelState& panel, TableKind kind) {
    if (state.rules.kind == kind) return;
    state.rules = tableRulesOf(kind);
    state.betsWorkOnComeOut = false;
    panel.oddsMultiple = kind == TableKind::casino ? OddsMultiple::x345
                                                   : std::min(panel.oddsMultiple, state.rules.largestOdds);
}

}  // namespace rollwell
