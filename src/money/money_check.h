#pragma once

namespace rollwell {

struct MoneyManager;
struct TableState;

enum class GameVerdict { playOn, won, lost };

// The money manager's verdict on the human's overall result, equality
// counting as met: won at the win goal or above, lost at the loss limit or
// beyond; never while the money manager is skipped. Only a gain meets a win
// goal, so a goal that comes to $0 is not met by an even result. The dealer's
// call of a roll that ends the game is waited for.
GameVerdict moneyManagerVerdict(const MoneyManager& money, const TableState& state);
// The check after the dealer's call: a met goal turns its label blue (won)
// or red (lost) and shows the game result.
GameVerdict checkMoneyManager(MoneyManager& money, TableState& state);

// The "Do not activate the  Money Manager" check box (and its twin in the options panel).
void setSkipMoneyManager(MoneyManager& money, bool skip);

}  // namespace rollwell
