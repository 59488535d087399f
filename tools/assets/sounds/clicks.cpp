// Short interface sounds: clicks, chip clacks, chimes and blips.
#include <algorithm>
#include <cmath>

#include "sounds/sound_effects.h"

namespace rollwell::sound {

namespace {

// A plain tone with a soft attack and an exponential fall.
void addSoftTone(Samples& s, double start, double length, double frequency, double amplitude, double decay) {
    // The start offset and the length are converted from seconds to sample counts.
    const std::size_t first = sampleAt(start), n = sampleAt(length);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / sampleRate;
        // The envelope rises linearly over 6 ms, decays with time constant decay, and ramps to
        // zero over the last 10 ms of length. For example, at t = 3 ms the rise factor is 0.5, and
        // at t = length it is exactly 0.
        const double envelope = std::min(1.0, t / 0.006) * std::exp(-t / decay) * std::min(1.0, (length - t) / 0.01);
        const double phase = twoPi * frequency * t;
        // A second harmonic at a quarter level adds body. Edge::cut drops any samples that fall
        // past the buffer's end.
        addAt(s, first + i, amplitude * envelope * (std::sin(phase) + 0.25 * std::sin(2 * phase)), Edge::cut);
    }
}

}  // namespace

Samples softClick() {
    Samples s = silence(0.04);
    Chance chance(7);
    // The fixed seed makes the knock's random modes identical on every build.
    addKnock(s, 0.001, 0.6, 2500, 5200, 0.0022, chance);
    addMode(s, 0.001, 1150, 0.35, 0.004);
    fadeEdges(s, 0, 0.006);
    scaleToPeak(s, 0.5);
    return s;
}

Samples chipClack() {
    Samples s = silence(0.13);
    Chance chance(11);
    addKnock(s, 0.002, 1.0, 2600, 6400, 0.010, chance); // the chip lands
    addKnock(s, 0.021, 0.6, 2400, 5800, 0.008, chance); // and settles
    addMode(s, 0.002, 820, 0.25, 0.012);
    fadeEdges(s, 0, 0.015);
    scaleToPeak(s, 0.7);
    return s;
}

Samples closeThump() {
    Samples s = silence(0.15);
    Chance chance(13);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate;
        // The frequency glides from 330 Hz at t = 0 toward 130 Hz with a 30 ms time constant.
        // Accumulating phase, rather than using frequency times t, keeps the sweep free of jumps.
        phase += twoPi * (130 + 200 * std::exp(-t / 0.03)) / sampleRate;
        const double envelope = std::min(1.0, t / 0.002) * std::exp(-t / 0.04);
        // Samples are assigned, not added, which works because the buffer starts silent. The noise
        // burst dies away within a few 8 ms time constants.
        s[i] = static_cast<float>(envelope * std::sin(phase) + 0.3 * chance.noise() * std::exp(-t / 0.008));
    }
    applyFilter(s, Biquad::lowPass(1400, 0.7));
    fadeEdges(s, 0, 0.02);
    scaleToPeak(s, 0.6);
    return s;
}

Samples chosenChime() {
    Samples s = silence(0.5);
    addBell(s, 0.0, 1318.5, 0.6, 0.18);  // E6
    // The second bell enters 75 ms after the first, on a higher note with a longer decay.
    addBell(s, 0.075, 1760.0, 0.7, 0.25); // A6
    addReverb(s, 0.2, 0.6);
    fadeEdges(s, 0.001, 0.05);
    scaleToPeak(s, 0.6);
    return s;
}

Samples noBetTones() {
    Samples s = silence(0.32);
    // The two tones, at 0 to 0.12 s and 0.13 to 0.31 s, fit inside the 0.32 s buffer.
    addSoftTone(s, 0.0, 0.12, 784.0, 0.5, 0.08);  // G5
    addSoftTone(s, 0.13, 0.18, 523.3, 0.5, 0.09); // down to C5
    // No fadeEdges is applied because addSoftTone's envelope already starts and ends at zero.
    scaleToPeak(s, 0.55);
    return s;
}

Samples startArpeggio() {
    Samples s = silence(0.95);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5}; // C E G C
    // The notes fall 90 ms apart. The last note gets a 0.35 s decay so that it rings over the
    // reverb.
    for (int i = 0; i < 4; ++i) addBell(s, 0.09 * i, notes[i], 0.5, i == 3 ? 0.35 : 0.16);
    addReverb(s, 0.25, 0.65);
    fadeEdges(s, 0.001, 0.08);
    scaleToPeak(s, 0.7);
    return s;
}

}  // namespace rollwell::sound
