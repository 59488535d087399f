#pragma once

#include <array>
#include <string_view>

namespace rollwell {

// The files of the folder "Wave": sound effects by number 1 to 11 and the
// two background loops by intensity 1 (quieter) and 2 (louder).
inline constexpr std::array<std::string_view, 11> soundEffectFiles{
    "chosen.wav", "error.wav",  "noBet.wav", "start.wav", "twang.wav",     "Penalty.wav",
    "min.wav",    "select.wav", "roll3.wav", "close.wav", "2lineAway.wav",
};
inline constexpr std::array<std::string_view, 2> backgroundSoundFiles{"background3.wav", "backGround2.wav"};

// The file of a 1-based number; empty outside the table.
template <std::size_t N>
constexpr std::string_view soundFileNumbered(const std::array<std::string_view, N>& files, int number) {
    return number >= 1 && number <= static_cast<int>(N) ? files[static_cast<std::size_t>(number - 1)]
                                                        : std::string_view();
}

}  // namespace rollwell
