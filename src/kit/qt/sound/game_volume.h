#pragma once

#include <algorithm>

namespace rollwell {

// The game's output volume runs from 0 to 65535; the options slider moves
// it in 32 steps of 2000 ("Game Volume" keeps the game's choice).
inline constexpr int fullOutputVolume = 65535;
inline constexpr int volumeSliderStep = 2000;

constexpr int sliderPositionForVolume(int volume) {
    return volume / volumeSliderStep;
}
constexpr int volumeForSliderPosition(int position) {
    return position * volumeSliderStep;
}

// The gain of the audio output, 0 to 1: the amplitude in proportion to the
// volume, as a desktop's wave volume goes, so 45000 plays about 3 dB down.
// Speech plays through the same gain.
constexpr double outputGainForVolume(int volume) {
    return std::clamp(volume, 0, fullOutputVolume) / double{fullOutputVolume};
}

}  // namespace rollwell
