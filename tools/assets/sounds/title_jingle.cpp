// The opening title's jingle: a rising electric-piano arpeggio, a held
// chord over a bass note, a sparkle of bells and a last ding.
#include <algorithm>
#include <cmath>

#include "sounds/sound_effects.h"

namespace rollwell::sound {

namespace {

// A frequency-modulated electric piano note: the modulation fades, so the
// attack is bright and the tail mellow.
void addPianoNote(Samples& s, double start, double frequency, double amplitude, double decay) {
    const std::size_t first = sampleAt(start), n = std::min(s.size() - std::min(s.size(), first), sampleAt(decay * 6));
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / sampleRate;
        const double index = 2.2 * std::exp(-t / 0.25);
        const double envelope = std::min(1.0, t / 0.004) * std::exp(-t / decay);
        const double tremolo = 1 + 0.12 * std::sin(twoPi * 5 * t) * std::min(1.0, t / 0.5);
        const double modulator = std::sin(twoPi * frequency * t);
        s[first + i] += static_cast<float>(amplitude * envelope * tremolo * std::sin(twoPi * frequency * t + index * modulator));
    }
}

}  // namespace

Samples titleJingle() {
    Samples s = silence(3.3);
    const double arpeggio[] = {392.0, 523.25, 659.26, 783.99, 880.0}; // G C E G A
    for (int i = 0; i < 5; ++i) addPianoNote(s, 0.1 * i, arpeggio[i], 0.35, 0.35);
    for (double f : {261.63, 329.63, 392.0, 523.25}) addPianoNote(s, 0.55, f, 0.28, 1.1); // C major
    addPianoNote(s, 0.55, 130.81, 0.45, 1.3);                                              // bass C
    const double sparkle[] = {1046.5, 1174.7, 1318.5, 1568.0, 1760.0, 2093.0};
    for (int i = 0; i < 6; ++i) addBell(s, 1.0 + 0.06 * i, sparkle[i], 0.12, 0.25);
    addBell(s, 2.15, 783.99, 0.3, 0.6);
    addBell(s, 2.15, 1046.5, 0.3, 0.7);
    addReverb(s, 0.25, 0.7);
    fadeEdges(s, 0.002, 0.6);
    scaleToPeak(s, 0.8);
    return s;
}

}  // namespace rollwell::sound
