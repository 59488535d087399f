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
// The verdict, with a met goal's label turned blue (won) or red (lost): the
// roll shows it while the dealer calls the roll.
GameVerdict judgeGame(MoneyManager& money, const TableState& state);
// A verdict that ends the game shows the game result; playing on does nothing.
void endGameOn(GameVerdict verdict, MoneyManager& money, TableState& state);
// Both at once, for a caller with nothing to say in between.
GameVerdict checkMoneyManager(MoneyManager& money, TableState& state);

// The "Do not activate the  Money Manager" check box (and its twin in the options panel).
void setSkipMoneyManager(MoneyManager& money, bool skip);

}  // namespace rollwell
