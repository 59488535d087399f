#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/money.h"

namespace rollwell {

struct MoneyManager;
struct TableState;
enum class Goal;

inline constexpr const char* chooseBankrollMessage = "Please select a starting purse from the drop down menu.";
// "Please type a starting purse of at most $1000000, or select one from the drop down menu."
std::string tooLargeBankrollMessage();

// The amount the OK reads from the chooser's text. The text must be an amount
// (digits, a point and at most four decimals; a minus is read and refused),
// with blanks and a "$" before it allowed and, after it, only blanks or the
// offered ", Click for choices >": "$ 1000, Click for choices >" and "2500"
// are read, "300, Cli250ck for choices >" and "1,000" are not. Nothing when
// the OK refuses it: no amount, an amount of 0 or less (every game would end
// on its first roll) and one above largestAmount.
std::optional<Money> acceptedBankroll(std::string_view chooserText);
// The message the OK shows for the chooser's text; nothing when it takes it.
std::optional<std::string> bankrollRefusal(std::string_view chooserText);

// The chooser's text as the player types over it: the amount alone, so
// "$ 300, Click for choices >" gives "300". A text that is no amount stays.
std::string bankrollTypingText(std::string_view chooserText);

// The bankroll the panel's goals follow while the chooser holds the text:
// the amount the OK would take, else the human's bankroll.
Money panelGoalBankroll(const TableState& state, std::string_view chooserText);
// The player typed into the chooser: both goals follow its amount at once by
// the exact rule, as for a picked entry. The bankroll waits for the OK.
void typeBankroll(MoneyManager& money, const TableState& state, std::string_view chooserText);
// A slider of the panel moved (see moveGoalSlider) while the chooser holds the text.
void movePanelGoalSlider(MoneyManager& money, const TableState& state, Goal goal, int percent,
                         std::string_view chooserText);

// The game is played with the human's bankroll: `sessionBankroll` takes it,
// the "Bank Roll" statistic shows it and the setting "Bankroll" keeps it.
void fixGameBankroll(MoneyManager& money, TableState& state);

// The panel's OK with the chooser's text, chosen or typed. A refused text
// gets the message and changes nothing (false); the chooser's stored text
// stays the last clean one. An accepted amount becomes the bankroll of all
// six seats and of the game, both goals follow it by the exact rule and the
// chooser's stored text shows it cleanly: as an entry, or as offered when
// the offered text was taken.
bool pressBankrollOk(MoneyManager& money, TableState& state, std::string_view chooserText);

}  // namespace rollwell
