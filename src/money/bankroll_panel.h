#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/money.h"

namespace rollwell {

struct MoneyManager;
struct TableState;

inline constexpr const char* chooseBankrollMessage = "Please select a starting purse from the drop down menu.";
// "Please type a starting purse of at most $1000000, or select one from the drop down menu."
std::string tooLargeBankrollMessage();

// The amount the OK reads from the chooser's text: the leading number after
// the dollar sign, so "$ 1000, Click for choices >" gives 1000. Nothing when
// the OK refuses it: "$ 0", "$  0", an amount of 0 or less (every game would
// end on its first roll) and one above largestAmount.
std::optional<Money> acceptedBankroll(std::string_view chooserText);
// The message the OK shows for the chooser's text; nothing when it takes it.
std::optional<std::string> bankrollRefusal(std::string_view chooserText);

// The game is played with the human's bankroll: `sessionBankroll` takes it,
// the "Bank Roll" statistic shows it and the setting "Bankroll" keeps it.
void fixGameBankroll(MoneyManager& money, TableState& state);

// The panel's OK with the chooser's text, chosen or typed. A refused text
// gets the message and changes nothing (false). An accepted amount becomes
// the bankroll of all six seats and of the game; the goal amounts stay as
// they are until a slider moves or an entry is picked.
bool pressBankrollOk(MoneyManager& money, TableState& state, std::string_view chooserText);

}  // namespace rollwell
