#pragma once

#include <optional>
#include <string_view>

#include "engine/money.h"

namespace rollwell {

struct MoneyManager;
struct TableState;

// The largest bankroll the OK takes: well inside what the goal arithmetic and
// the purse hold exactly.
inline constexpr Money largestBankroll = Money::dollars(1'000'000'000);

inline constexpr const char* chooseBankrollMessage = "Please select a starting purse from the drop down menu.";

// The amount the OK reads from the chooser's text: the leading number after
// the dollar sign, so "$ 1000, Click for choices >" gives 1000. Nothing when
// the OK refuses it: "$ 0", "$  0", an amount of 0 or less (every game would
// end on its first roll) and one above largestBankroll.
std::optional<Money> acceptedBankroll(std::string_view chooserText);

// The game is played with the human's bankroll: `sessionBankroll` takes it,
// the "Bank Roll" statistic shows it and the setting "Bankroll" keeps it.
void fixGameBankroll(MoneyManager& money, TableState& state);

// The panel's OK with the chooser's text, chosen or typed. A refused text
// gets the message and changes nothing (false). An accepted amount becomes
// the bankroll of all six seats and of the game; the goal amounts stay as
// they are until a slider moves or an entry is picked.
bool pressBankrollOk(MoneyManager& money, TableState& state, std::string_view chooserText);

}  // namespace rollwell
