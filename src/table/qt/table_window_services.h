#pragma once

#include <string>

namespace rollwell {

// What the main window's own commands need from the parts around it: the
// sound effects, the dealer, the bet menu and options panels, the money
// manager and the shut-down. Every call returns at once. The default does
// nothing, so the window also stands on its own.
class TableWindowServices {
public:
    virtual ~TableWindowServices() = default;

    // A sound effect by number; 7 is "min.wav", the ordinary click.
    virtual void playSoundEffect(int /*number*/) {}
    // The dealer says the text (speech tags and all); `wait` asks the speech to be finished first.
    virtual void dealerSays(const std::string& /*text*/, bool /*wait*/) {}
    // The dealer's pending speech and gestures are dropped.
    virtual void stopDealer() {}

    // The options panel `ssp_gameOptions` closes and the character of seat 1 shows.
    virtual void closeOptionsPanel() {}
    // Every bet panel hides and takes its normal colours (`closeBetPanels`).
    virtual void closeBetPanels() {}
    // The player asked not to be warned before rolling without bets:
    // `noBetWarning` takes the box's state and "No Bet Warning" is written.
    virtual void noBetWarningChanged(bool /*checked*/) {}

    // Reset answered Yes: the bankroll back to the game's, the purse to zero,
    // a new game, the roll history emptied, session 1 with no games won or
    // lost, and the purse panel showing all that.
    virtual void resetGame() {}

    // The legend's "X": `showBetActions` off and "Bet Action / Chip Legend" unchecked.
    virtual void turnLegendOptionOff() {}
    // The legend's "S": "Bet Action / Chip Legend" unchecked.
    virtual void uncheckLegendBox() {}

    // Minimised: the display mode and the taskbar are given back, the
    // background sound stops and the characters hide.
    virtual void windowMinimised() {}
    // Back from the taskbar: the options panel hides, the game's display mode
    // returns, the background sound restarts when it is on and the table's
    // characters show again (the boxman unless a sign-in step is showing).
    virtual void windowRestored() {}

    // The shut-down before the program ends: the characters hide and drop
    // their requests, the volume and the start settings are stored, the
    // volume and display mode are given back and the purse file is written.
    virtual void closeProgram() {}
};

}  // namespace rollwell
