#pragma once

#include "base/task.h"

class QWidget;

namespace rollwell {

class BetMenuPanel;
class CharacterVoices;
class SettingsStore;

// What the bet menu and its panels need from the window they stand in.
class BetWindow {
public:
    virtual ~BetWindow() = default;
    // The widget the category, amount, odds and lay panels are children of.
    virtual QWidget& panelParent() = 0;
    virtual BetMenuPanel& betMenuPanel() = 0;
    // The last roll's results give way to the small table sign.
    virtual void hideRollResults() = 0;
    // The statistics, the money on the table and the status lines show the table again.
    // A bet changed: the chips on the table follow.
    virtual void tableChanged() = 0;
    // A whole roll, as the menu's Roll Dice gives it; finishes once Roll Dice is ready again.
    virtual Task<> rollDice() = 0;
    virtual CharacterVoices& voices() = 0;
    // A question lent the yes/no panel (the help pause) counts as answered
    // No and the panel takes its own form back.
    virtual void takeBackYesNo() = 0;
    // The pointer on the menu closes the options panel below it.
    virtual void closeOptionsPanel() = 0;
    // Where the bet unit and the game odds are kept between runs.
    virtual SettingsStore& settings() = 0;

    // The money-manager panel `ssp_lendAmount` waits for its OK: the menu stays shut.
    virtual bool moneyManagerOpen() const = 0;
    // "Placing a Bet" is pending: the menu opens only the proposition bets,
    // and the player's clicks move the lesson on.
    virtual bool betLessonPending() const = 0;
    virtual void propositionMenuOpened() = 0;
    virtual void propositionBoxClicked() = 0;
    virtual void betAmountClicked() = 0;

    // The small dice of the last roll leave the table and the dice wait in
    // front of the shooter.
    virtual void diceBackToShooter() = 0;
    // The human's character plays its bet gesture.
    virtual void playHumanBetGesture() = 0;
};

}  // namespace rollwell
