#pragma once

#include <string>

#include "base/character_voices.h"

namespace rollwell {

// What a roll asks of the table's animated characters besides their voices:
// gestures, showing and the thoughts. Slots as in base/character_slots.h;
// a seat is the rules' seat index, whose player stands in seatSlot(seat).
// Until the characters walk in, every request completes at once and says nothing.
class CharacterService : public CharacterVoices {
public:
    // A player's bet gesture before the roll.
    virtual void playBetGesture(int seat) = 0;
    // The shooter's gesture ("getDice", "throwDice", "throwNot"); with
    // `wait` it finishes once played, else at once.
    virtual Task<> playDiceGesture(int seat, const std::string& animation, bool wait) = 0;
    // A computer shooter may say a line fitting the point (0 on a come-out
    // roll) before the throw; with `wait` it finishes once said.
    virtual Task<> shooterChatter(int seat, int point, bool wait) = 0;
    virtual void showCharacter(int slot) = 0;
    // Player thoughts stay away while a roll is running.
    virtual void suspendThoughts(bool suspended) = 0;
};

}  // namespace rollwell
