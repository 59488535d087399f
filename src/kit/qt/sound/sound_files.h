#pragma once

#include <array>
#include <string_view>

#include "base/sound_effect.h"

namespace rollwell {

// The files of the folder "Wave": the sound effects in their order and the
// two background loops, quieter then louder.
inline constexpr std::array<std::string_view, soundEffectCount> soundEffectFiles{
    "chosen.wav", "error.wav",  "noBet.wav", "start.wav", "twang.wav",     "Penalty.wav",
    "min.wav",    "select.wav", "roll3.wav", "close.wav", "2lineAway.wav",
};
inline constexpr std::array<std::string_view, 2> backgroundSoundFiles{"background3.wav", "backGround2.wav"};

// The file of an effect; empty for a value that names no effect.
constexpr std::string_view soundEffectFile(SoundEffect effect) {
    const int number = static_cast<int>(effect);
    return number >= 1 && number <= soundEffectCount ? soundEffectFiles[static_cast<std::size_t>(number - 1)]
                                                     : std::string_view();
}

constexpr std::string_view backgroundLoopFile(BackgroundLoop loop) {
    return backgroundSoundFiles[loop == BackgroundLoop::louder ? 1 : 0];
}

}  // namespace rollwell
