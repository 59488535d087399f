#pragma once

#include "base/sound_effect.h"

namespace rollwell {

// What the lessons need from the window around them. The dealer speaks
// through the characters' voices.
class LessonHost {
public:
    virtual ~LessonHost() = default;
    virtual void showSkipButton(bool visible) = 0;
    // The lesson chooser; hiding it also clears its option buttons, so the
    // same lesson can be chosen again.
    virtual void showLessonChooser(bool visible) = 0;
    // The placeholder money-manager window the "Money Manager" lesson talks about.
    virtual void showMoneyManagerPlaceholder(bool visible) = 0;
    virtual void playSoundEffect(SoundEffect effect) = 0;
    // Starts the background sound, when background sounds are switched on.
    virtual void resumeBackgroundSound() = 0;
    virtual void stopBackgroundSound() = 0;
    // The dealer's next words are an instruction: they stay in his balloon
    // until `letDealerWordsGo`, once the player has done what they ask.
    virtual void keepDealerNextWords() = 0;
    virtual void letDealerWordsGo() = 0;
    virtual bool thoughtsSuspended() const = 0;
    virtual void setThoughtsSuspended(bool suspended) = 0;
};

}  // namespace rollwell
