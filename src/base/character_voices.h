#pragma once

#include <string>

#include "base/character_slots.h"
#include "base/task.h"

namespace rollwell {

// The one way the game makes a character speak: the rules (money manager,
// history, lessons) and the windows all talk through it, and the animated
// characters answer it. Text: speech tags and "|" alternatives as written.
class CharacterVoices {
public:
    virtual ~CharacterVoices() = default;
    // The character in `slot` says `text`; returns at once.
    virtual void sayText(const std::string& text, int slot) = 0;
    // The same, finishing once it is said and `pauseTenths` tenths of a
    // second more (none when the speech was cut short).
    virtual Task<> sayAndWait(const std::string& text, int slot, int pauseTenths) = 0;
    // The character's pending speech and gestures are dropped; `everySlot`
    // drops those of the players and the crew.
    virtual void stopCharacter(int slot) = 0;
};

inline void dealerSays(CharacterVoices& voices, const std::string& text) { voices.sayText(text, dealerSlot); }

// The dealer says the text; finishes once it is said.
inline Task<> dealerSaysAndWaits(CharacterVoices& voices, const std::string& text) {
    return voices.sayAndWait(text, dealerSlot, 1);
}

}  // namespace rollwell
