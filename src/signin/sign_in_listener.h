#pragma once

#include <string>

#include "base/task.h"
#include "money/player_lock.h"

namespace rollwell {

// What the sign-in asks of the window around it. Every call returns at once
// except the wait for the sound effect, a step its flows await.
// Sounds go through the table (`playSound`), speech through the voices.
class SignInListener {
public:
    virtual ~SignInListener() = default;
    // A message box with the error icon, titled "1 Rollwell Game".
    virtual void showErrorMessage(const std::string& text) = 0;
    // Holds the player's files for this copy of the game, letting go of the
    // player held before once the new one is held.
    virtual PlayerClaim claimPlayer(const std::string& playerName) = 0;
    // A player file could not be read or written: a warning the player
    // reads while play goes on (the same text is told once a run).
    virtual void reportFileProblem(const std::string& text) = 0;
    // A name was taken by "OK" or "Clear": the small table sign, the purse
    // panel and both money panels show.
    virtual void moneyPanelsShown() = 0;
    // The name box turns dark blue; a flashing box swaps afresh from there.
    virtual void nameBoxDarkened() = 0;
    // The purse panel shows the money manager's purse and session labels again.
    virtual void purseLabelsChanged() = 0;
    // The six seat markers show one after another, and the six seat chips hide.
    virtual void seatChoiceOffered() = 0;
    // Back to the sign-in: the seat markers and the seat chips hide.
    virtual void seatChoiceWithdrawn() = 0;
    // Finishes when the sound effect playing has ended.
    virtual Task<> soundEffectEnded() = 0;
    // The human took this seat and every seat has its name: the name tags
    // and legend labels show them, each seat chip moves beside its tag, the
    // human's chip on the bet-amount panel takes the seat's picture, and the
    // statistics heading names the player.
    virtual void seatsNamed(int humanSeat) = 0;
    // The seat's bankroll is loaded: the money-manager panel shows. Play
    // starts at its OK.
    virtual void moneyManagerOpened() = 0;
};

}  // namespace rollwell
