/*
 * Builds the texts of the unit lists and amount labels and reads a unit back out of such a text.
 * Choosing a unit sets the table's bet unit and rewrites the five amount labels from it. The buy
 * list is swapped in through useBuyUnits and out through restoreBetUnits. savedUnitText keeps the
 * last unit chosen while the buy panel was not showing, so that restoreUnitsAfterBuy can bring it
 * back.
 */
#include "bets/bet_units.h"

#include <algorithm>

#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

template <std::size_t N>
std::array<std::string, N> entriesOf(const std::array<int, N>& units) {
    std::array<std::string, N> entries;
    std::transform(units.begin(), units.end(), entries.begin(), unitEntryText);
    return entries;
}

}  // namespace

std::string unitEntryText(int unit) {
    return "  $ " + std::to_string(unit) + ".00";
}

std::array<std::string, betUnits.size()> betUnitEntries() {
    return entriesOf(betUnits);
}
std::array<std::string, buyUnits.size()> buyUnitEntries() {
    return entriesOf(buyUnits);
}

std::optional<int> unitOfText(std::string_view text) {
    // Only the two characters before the first point count: "  $ 2.00" gives a space and '2', so
    // 2, while "$  20.00" gives '2' and '0', so 20. A unit not in betUnits, such as 30, gives
    // nothing.
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || point < 2) return std::nullopt;
    const char tens = text[point - 2];
    const char ones = text[point - 1];
    if (ones < '0' || ones > '9' || (tens != ' ' && (tens < '0' || tens > '9'))) return std::nullopt;
    const int unit = (tens == ' ' ? 0 : tens - '0') * 10 + (ones - '0');
    if (std::find(betUnits.begin(), betUnits.end(), unit) == betUnits.end()) return std::nullopt;
    return unit;
}

std::string amountLabelText(int k, int unit) {
    return " " + std::to_string(k) + (k == 1 ? " Bet Unit" : " Bet Units") + "  =  $ " + std::to_string(k * unit) +
           ".00";
}

bool chooseBetUnit(TableState& state, BetPanelState& panel, std::string_view unitText) {
    const std::optional<int> unit = unitOfText(unitText);
    if (!unit) return false;
    state.betUnit = *unit;
    panel.unitText = unitText;
    for (int k = 1; k <= static_cast<int>(panel.amountLabels.size()); ++k)
        panel.amountLabels[static_cast<std::size_t>(k - 1)] = amountLabelText(k, *unit);
    return true;
}

void useBuyUnits(TableState& state, BetPanelState& panel) {
    panel.buyUnits = true;
    // buyUnitText reads as 20, so the bet unit becomes $20 and the five labels run from $20 to
    // $100.
    chooseBetUnit(state, panel, buyUnitText);
}

bool restoreBetUnits(TableState& state, BetPanelState& panel, std::string_view savedText) {
    panel.buyUnits = false;
    return chooseBetUnit(state, panel, savedText);
}

bool chooseUnitEntry(TableState& state, BetPanelState& panel, std::string_view entry) {
    if (!chooseBetUnit(state, panel, entry)) return false;
    if (unitChoiceKept(panel)) panel.savedUnitText = entry;
    return true;
}

bool unitChoiceKept(const BetPanelState& panel) {
    return panel.shownFamily != Family::buy;
}

bool restoreUnitsAfterBuy(TableState& state, BetPanelState& panel) {
    if (panel.shownFamily == Family::buy) return false;
    restoreBetUnits(state, panel, panel.savedUnitText);
    return true;
}

}  // namespace rollwell
