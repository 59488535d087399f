#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace rollwell {

struct BetPanelState;
struct TableState;

inline constexpr std::array<int, 14> betUnits{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 50};
inline constexpr std::array<int, 3> buyUnits{20, 25, 50};
// The unit list's text when no unit was saved, and while a buy row is bet.
inline constexpr const char* defaultUnitText = " $ 2.00";
inline constexpr const char* buyUnitText = "$  20.00";

// An entry of the unit lists: "  $ 2.00", "  $ 20.00".
std::string unitEntryText(int unit);
std::array<std::string, betUnits.size()> betUnitEntries();
std::array<std::string, buyUnits.size()> buyUnitEntries();

// The unit a list text names: the number in the two characters before its
// first decimal point. Nothing for a text without one, or for a unit the
// lists do not offer.
std::optional<int> unitOfText(std::string_view text);

// Amount label k (1..5): " 1 Bet Unit  =  $ 2.00", " 2 Bet Units  =  $ 4.00".
std::string amountLabelText(int k, int unit);

// The unit list's text was chosen: sets `betUnit` and writes the five amount
// labels. An unreadable text changes nothing (false).
bool chooseBetUnit(TableState& state, BetPanelState& panel, std::string_view unitText);
// A buy row is bet from the buy unit list, so its smallest amount is $20.
void useBuyUnits(TableState& state, BetPanelState& panel);
// Back to the fourteen units with the saved unit text.
bool restoreBetUnits(TableState& state, BetPanelState& panel, std::string_view savedText);

// An entry of the unit list shown was chosen. While the buy panel shows, the
// choice is not kept for later; otherwise it becomes the saved unit.
bool chooseUnitEntry(TableState& state, BetPanelState& panel, std::string_view entry);
// A unit chosen now is kept (and stored): the buy panel is not showing.
bool unitChoiceKept(const BetPanelState& panel);
// Once the buy panel is gone, the fourteen units come back with the saved
// unit. False while the buy panel still shows.
bool restoreUnitsAfterBuy(TableState& state, BetPanelState& panel);

}  // namespace rollwell
