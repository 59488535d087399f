/*
 * Lists, parses and applies the game odds multiple. Entries follow everyOddsMultiple's order up to
 * the table's largest, and a text is matched against both a multiple's list text and its word. A
 * chosen multiple resizes the right odds being set.
 */
#include "bets/game_odds.h"

#include "bets/bet_panel_state.h"
#include "bets/odds_sizing.h"
#include "engine/table_state.h"

namespace rollwell {

std::vector<std::string_view> gameOddsEntries(const TableRules& rules) {
    std::vector<std::string_view> entries;
    for (OddsMultiple m : everyOddsMultiple)
        if (m <= rules.largestOdds) entries.push_back(oddsMultipleText(m));
    return entries;
}

std::optional<OddsMultiple> oddsMultipleNamed(std::string_view text) {
    for (OddsMultiple m : everyOddsMultiple)
        if (text == oddsMultipleText(m) || text == oddsMultipleWord(m)) return m;
    return std::nullopt;
}

bool chooseGameOdds(TableState& state, BetPanelState& panel, std::string_view text) {
    const std::optional<OddsMultiple> chosen = oddsMultipleNamed(text);
    if (!chosen || *chosen > state.rules.largestOdds) return false;
    panel.oddsMultiple = *chosen;
    sizeRightOdds(state, panel);
    return true;
}

}  // namespace rollwell
