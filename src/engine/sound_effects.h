#pragma once

#include "engine/table_state.h"

namespace rollwell {

// The game's sound effects by their numbers (the files of the folder "Wave").
namespace sound {
inline constexpr int chosen = 1;    // an amount was raised to an even payoff
inline constexpr int error = 2;     // a refusal
inline constexpr int noBet = 3;
inline constexpr int start = 4;
inline constexpr int twang = 5;     // Roll Dice while a roll is running
inline constexpr int penalty = 6;
inline constexpr int min = 7;       // the ordinary click
inline constexpr int select = 8;    // a bet is set
inline constexpr int diceRoll = 9;  // the dice rolling across the table
inline constexpr int close = 10;    // a bet is taken back
inline constexpr int title = 11;    // the opening title
}  // namespace sound

// The rules ask the table to play an effect.
inline void playSound(TableState& state, int effect) {
    if (state.listener) state.listener->soundEffect(effect);
}

}  // namespace rollwell
