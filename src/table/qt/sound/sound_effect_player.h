#pragma once

namespace rollwell {

// Plays a numbered sound effect once, without waiting. The game's sound
// service is one; tests keep a list instead.
class SoundEffectPlayer {
public:
    virtual ~SoundEffectPlayer() = default;
    virtual void playSoundEffect(int number) = 0;
};

}  // namespace rollwell
