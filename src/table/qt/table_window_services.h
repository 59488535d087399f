#pragma once

#include "base/task.h"

namespace rollwell {

// What the main window's own commands need from the game around it: the
// bet menu, the money manager and the shut-down. Every call returns at once
// but the one wait for the game-result window.
// Sounds and speech go through the sound service and the characters' voices.
class TableWindowServices {
public:
    virtual ~TableWindowServices() = default;

    // Every bet panel hides and takes its normal colours (`closeBetPanels`).
    virtual void closeBetPanels() = 0;
    // Every row of the bet menu back on its normal background.
    virtual void showBetMenuNormalColours() = 0;
    // The player asked not to be warned before rolling without bets:
    // `noBetWarning` takes the box's state and "No Bet Warning" is written.
    virtual void noBetWarningChanged(bool checked) = 0;

    // The options panel closes (if open) and the first seat's player, who
    // stands where it opens, shows again.
    virtual void closeOptionsPanel() = 0;
    // A roll starts: a lesson in progress ends, its skip button goes.
    virtual void endLessonForRoll() = 0;
    // A roll is under way: from Roll Dice to the end of its call.
    virtual bool rollUnderWay() const = 0;
    // The roll that ended a game goes on once the game-result window's OK
    // has started the next game; finishes at once when the window is not up.
    virtual Task<> gameResultAnswered() = 0;

    // Reset answered Yes: the bankroll back to the game's, the purse to zero,
    // a new game, the roll history emptied, session 1 with no games won or
    // lost, and the purse panel showing all that.
    virtual void resetGame() = 0;

    // The legend's "X": `showBetActions` off.
    virtual void turnLegendOptionOff() = 0;

    // Minimised: the display mode is given back, the
    // background sound stops and the characters hide.
    virtual void windowMinimised() = 0;
    // Back from the taskbar: the game's display mode returns, the background
    // sound restarts when it is on and the table's characters show again
    // (the boxman unless a sign-in step is showing).
    virtual void windowRestored() = 0;

    // The shut-down before the program ends: the characters hide and drop
    // their requests, the volume and the start settings are stored and the
    // volume and display mode are given back.
    virtual void closeProgram() = 0;
};

}  // namespace rollwell
