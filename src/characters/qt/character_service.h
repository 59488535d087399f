#pragma once

#include <string>

namespace rollwell {

// What the table asks of its animated characters: gestures, the dealer's
// speech, showing and stopping. Slots: 1 to 6 the players at seats 1 to 6,
// 7 dealer, 8 boxman, 9 stickman. Until the characters walk in, every
// request completes at once and says nothing.
class CharacterService {
public:
    virtual ~CharacterService() = default;

    // A player's bet gesture before the roll.
    virtual void playBetGesture(int /*seat*/) {}
    // The shooter's gesture ("getDice", "throwDice", "throwNot"); `wait`: until it has played.
    virtual void playDiceGesture(int /*seat*/, const std::string& /*animation*/, bool /*wait*/) {}
    // A computer shooter may say a line fitting the point (0 on a come-out roll) before the throw.
    virtual void shooterChatter(int /*seat*/, int /*point*/) {}
    // The dealer says a text (tags and alternatives as written); `wait`: until it is said.
    virtual void dealerSays(const std::string& /*text*/, bool /*wait*/) {}
    virtual void stopCharacter(int /*slot*/) {}
    virtual void showCharacter(int /*slot*/) {}
    // Player thoughts stay away while a roll is running.
    virtual void suspendThoughts(bool /*suspended*/) {}
};

}  // namespace rollwell
