#pragma once

#include "base/sound_effect.h"
#include "engine/table_state.h"

namespace rollwell {

// The rules ask the table to play an effect.
inline void playSound(TableState& state, SoundEffect effect) { state.listeners.soundEffect(effect); }

}  // namespace rollwell
