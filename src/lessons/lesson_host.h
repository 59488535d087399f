#pragma once

#include <string>

namespace rollwell {

// What the lessons need from the window and the speech service around them.
// Waits pump events, so the player's clicks (the skip button, Roll Dice) run
// inside `sayDealerText` and reach the lessons before it returns.
class LessonHost {
public:
    virtual ~LessonHost() = default;
    // The dealer says the text as message 99. A positive `waitTenths` waits
    // for the end of the speech and then that many tenths of a second; a
    // speech cut short returns at once.
    virtual void sayDealerText(const std::string& text, int waitTenths) = 0;
    // Cancels everything the dealer still has to say or play.
    virtual void stopDealer() = 0;
    virtual void showSkipButton(bool visible) = 0;
    // The lesson chooser; hiding it also clears its option buttons, so the
    // same lesson can be chosen again.
    virtual void showLessonChooser(bool visible) = 0;
    // The placeholder money-manager window the "Money Manager" lesson talks about.
    virtual void showMoneyManagerPlaceholder(bool visible) = 0;
    virtual void playSoundEffect(int number) = 0;
    // Starts the background sound, when background sounds are switched on.
    virtual void resumeBackgroundSound() = 0;
    virtual void stopBackgroundSound() = 0;
    virtual bool thoughtsSuspended() const = 0;
    virtual void setThoughtsSuspended(bool suspended) = 0;
};

}  // namespace rollwell
