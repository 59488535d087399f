#include "bets/game_odds.h"

#include "bets/bet_panel_state.h"
#include "bets/odds_sizing.h"
#include "engine/table_state.h"

namespace rollwell {

std::string_view gameOddsEntry(int oddsMultiple) {
    return oddsMultiple == 2 ? gameOddsEntries[1] : gameOddsEntries[0];
}

bool chooseGameOdds(TableState& state, BetPanelState& panel, std::string_view text) {
    if (text.empty() || text.front() < '1' || text.front() - '0' > state.rules.largestOddsMultiple) return false;
    panel.oddsMultiple = text.front() - '0';
    sizeRightOdds(state, panel);
    return true;
}

}  // namespace rollwell
