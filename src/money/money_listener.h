#pragma once

#include <string>

#include "base/task.h"

namespace rollwell {

// What the money manager asks of the window. Each call returns at once; the
// two questions finish once the player has answered. The money manager
// speaks through the characters' voices, not through here.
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
    // money-manager panel shows. Finishes once `bankrollConfirmed` is set.
    virtual Task<> askForBankroll() = 0;
    // A new game cleared the table: the results panel hides and the small table sign shows.
    virtual void tableCleared() = 0;
    // A new game is ready for bets: the boxman shows, the gesture and thought
    // timers start, "Roll Dice", "Game Options", "Right Way Bets" and "Wrong
    // Way Bets" are enabled.
    virtual void newGameReady() = 0;
    // The game-result window opens, above every window, and the results
    // panel hides. Its OK starts the next game (`pressGameResultOk`).
    virtual void gameResultOpened() = 0;
    virtual void gameResultClosed() = 0;
    // The table moved to this room file: its colour scheme and picture apply.
    virtual void roomChanged(const std::string& room) = 0;
    // The previous-session panel shows. Finishes once `previousGameAnswer` is set.
    virtual Task<> askPreviousSessionAnswer() = 0;
};

}  // namespace rollwell
