#pragma once

#include "engine/table_state.h"

namespace rollwell {

// The sound effects the bet panels play, by their numbers.
namespace sound {
inline constexpr int chosen = 1;  // an amount was raised to an even payoff
inline constexpr int min = 7;     // the ordinary click
inline constexpr int select = 8;  // a bet is set
inline constexpr int close = 10;  // a bet is taken back
}  // namespace sound

inline void playSound(TableState& state, int effect) {
    if (state.listener) state.listener->soundEffect(effect);
}

}  // namespace rollwell
