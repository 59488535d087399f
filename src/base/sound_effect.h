#pragma once

#include <optional>

namespace rollwell {

// The game's sound effects, numbered as their files in the folder "Wave".
enum class SoundEffect {
    chosen = 1,  // an amount was raised to an even payoff
    error,       // a refusal
    noBet,
    start,
    twang,       // Roll Dice while a roll is running
    penalty,
    min,         // the ordinary click
    select,      // a bet is set
    diceRoll,    // the dice rolling across the table
    close,       // a bet is taken back
    title,       // the opening title
};
inline constexpr int soundEffectCount = 11;

// The two background loops, by the intensity the options store.
enum class BackgroundLoop {
    quieter = 1,
    louder = 2,
};

// The stored intensity's loop; none for a number that names no loop.
constexpr std::optional<BackgroundLoop> backgroundLoopOf(int intensity) {
    if (intensity == 1) return BackgroundLoop::quieter;
    if (intensity == 2) return BackgroundLoop::louder;
    return std::nullopt;
}

}  // namespace rollwell
