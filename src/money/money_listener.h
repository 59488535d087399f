#pragma once

#include <string>

namespace rollwell {

// What the money manager asks of the window. Each call returns at once,
// except the two waits, which return once the player has answered (letting
// events run meanwhile). The money manager speaks through the characters'
// voices, not through here.
class MoneyListener {
public:
    virtual ~MoneyListener() = default;
    // A message box with the information icon, titled "1 Rollwell Game".
    virtual void showMessage(const std::string& text) = 0;
    // The panel's OK took a bankroll: the panel hides, the background sound
    // starts when it is on, "History" and "Reset" appear, the boxman shows
    // and "<< Back" is enabled.
    virtual void bankrollAccepted() = 0;
    // A new game asks for its bankroll: the boxman hides and the
    // money-manager panel shows. Returns once `bankrollConfirmed` is set.
    virtual void waitForBankroll() = 0;
    // A new game cleared the table: the results panel hides and the small table sign shows.
    virtual void tableCleared() = 0;
    // A new game is ready for bets: the boxman shows, the gesture and thought
    // timers start, "Roll Dice", "Game Options", "Right Way Bets" and "Wrong
    // Way Bets" are enabled.
    virtual void newGameReady() = 0;
    // The game-result window opens modally, above every window, and the
    // results panel hides. A modal window returns when it closes.
    virtual void gameResultOpened() = 0;
    virtual void gameResultClosed() = 0;
    // The table moved to this room file: its colour scheme and picture apply.
    virtual void roomChanged(const std::string& room) = 0;
    // The previous-session panel shows. Returns once `previousGameAnswer` is set.
    virtual void waitForPreviousSessionAnswer() = 0;
};

}  // namespace rollwell
