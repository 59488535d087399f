#pragma once

#include <string>

#include "base/character_slots.h"

namespace rollwell {

// The one way the game makes a character speak: the rules (money manager,
// history, lessons) and the windows all talk through it, and the animated
// characters answer it.
class CharacterVoices {
public:
    virtual ~CharacterVoices() = default;
    // `sayText`: the character in `slot` says `text` (speech tags and "|"
    // alternatives as written). A positive `waitTenths` waits for the end of
    // the speech and that many tenths of a second more; 0 returns at once.
    virtual void sayText(const std::string& text, int slot, int waitTenths) = 0;
    // The character's pending speech and gestures are dropped; `everySlot`
    // drops those of the players and the crew.
    virtual void stopCharacter(int slot) = 0;
};

// The dealer says the text; `wait`: until it is said.
inline void dealerSays(CharacterVoices& voices, const std::string& text, bool wait = false) {
    voices.sayText(text, dealerSlot, wait ? 1 : 0);
}

}  // namespace rollwell
