#pragma once

#include "base/sound_effect.h"

namespace rollwell {

// Plays a sound effect once, without waiting. The game's sound service is
// one; tests keep a list instead.
class SoundEffectPlayer {
public:
    virtual ~SoundEffectPlayer() = default;
    virtual void playSoundEffect(SoundEffect effect) = 0;
};

}  // namespace rollwell
