#pragma once

#include "money/new_game.h"

class QWidget;

namespace rollwell {

class SoundEffectPlayer;
struct GameRooms;

// What the money-manager panel, the previous-session panel and the
// game-result window need from the game around them.
class MoneyWindowHost {
public:
    virtual ~MoneyWindowHost() = default;
    // The table the two panels stand on; the game-result window keeps above its window.
    virtual QWidget& panelParent() = 0;
    virtual SoundEffectPlayer& soundEffects() = 0;
    // The money manager's labels or the "Bank Roll" statistic changed: the
    // money display, the purse and the statistics show them again.
    virtual void moneyChanged() = 0;
    // "<< Back": the name tags are emptied and the sign-in OK runs again for
    // the name in the name box.
    virtual void backToSignIn() = 0;
    // "Money Manager Information": the "Money Manager" lesson.
    virtual void explainMoneyManager() = 0;
    // The previous-session panel's purse button: the purse lesson.
    virtual void explainPurse() = 0;
};

// The records the money windows forward their clicks to, and their host.
struct MoneyWindowParts {
    GameRecords game;
    GameRooms& rooms;
    MoneyWindowHost& host;
};

}  // namespace rollwell
