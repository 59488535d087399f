// Casino background loops: many people talking at once, slot machines
// paying out and chips clattering. Everything is laid round a ring of
// samples, so the end of a loop flows into its start without a seam.
#include <algorithm>
#include <cmath>

#include "sounds/sound_effects.h"

namespace rollwell::sound {

namespace {

constexpr double loopSeconds = 16;

struct Vowel {
    double first, second; // formant frequencies
};

// One syllable of one voice: a buzz of vocal pulses shaped by two formants.
void addSyllable(Samples& s, double start, double length, double pitch, const Vowel& v, double loudness, Chance& chance) {
    Biquad low = Biquad::bandPass(v.first, 5), high = Biquad::bandPass(v.second, 8);
    const std::size_t first = sampleAt(start), n = sampleAt(length);
    double phase = 0;
    const double fall = chance.between(-0.15, 0.05);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / n;
        phase += pitch * (1 + fall * t) / sampleRate;
        double pulse = 0;
        if (phase >= 1) {
            phase -= 1;
            pulse = 1;
        }
        const double source = pulse + 0.03 * chance.noise();
        const double envelope = std::sin(3.14159265 * t);
        addAt(s, first + i, loudness * envelope * (low.process(static_cast<float>(source)) + 0.5 * high.process(static_cast<float>(source))), Edge::wrap);
    }
}

// A voice talking on and off all through the loop.
void addVoice(Samples& s, Chance& chance, double pitchLow, double pitchHigh, double loudness) {
    static const Vowel vowels[] = {{730, 1090}, {530, 1840}, {270, 2290}, {570, 840}, {440, 1020}, {660, 1720}, {490, 1350}};
    const double pitch = chance.between(pitchLow, pitchHigh);
    const double scale = pitch > 165 ? 1.15 : 1.0;
    const double begin = chance.between(0, loopSeconds);
    double t = begin;
    while (t < begin + loopSeconds - 0.3) {
        const int words = static_cast<int>(chance.between(3, 9));
        for (int w = 0; w < words; ++w) {
            const double length = chance.between(0.09, 0.26);
            const Vowel& v = vowels[static_cast<std::size_t>(chance.between(0, 6.99))];
            addSyllable(s, t, length, pitch * chance.between(0.9, 1.12), {v.first * scale, v.second * scale},
                        loudness * chance.between(0.5, 1.0), chance);
            t += length + chance.between(0.01, 0.07);
        }
        t += chance.between(0.3, 1.3); // a breath, or listening
    }
}

// A slot machine paying: a quick run of bells, sometimes with coins.
void addSlotMachine(Samples& s, Chance& chance, double loudness) {
    static const double scale[] = {1046.5, 1174.7, 1318.5, 1568.0, 1760.0, 2093.0};
    const double start = chance.between(0, loopSeconds);
    int step = static_cast<int>(chance.between(0, 5.99));
    const int notes = static_cast<int>(chance.between(8, 15));
    for (int i = 0; i < notes; ++i) {
        step = std::clamp(step + (chance.between(0, 1) < 0.5 ? -1 : 1), 0, 5);
        addBell(s, start + 0.065 * i, scale[step], loudness, 0.15, Edge::wrap);
    }
    if (chance.between(0, 1) < 0.5)
        for (double t = start + 0.065 * notes; t < start + 0.065 * notes + 0.8; t += chance.between(0.02, 0.06))
            addKnock(s, t, loudness * 0.5, 3000, 7000, 0.02, chance, Edge::wrap);
}

// Chips set down or stacked at a nearby table.
void addChipClatter(Samples& s, Chance& chance, double loudness) {
    double t = chance.between(0, loopSeconds);
    const int clacks = static_cast<int>(chance.between(2, 6));
    for (int i = 0; i < clacks; ++i, t += chance.between(0.04, 0.09))
        addKnock(s, t, loudness * chance.between(0.5, 1), 2500, 6000, 0.008, chance, Edge::wrap);
}

// A table cheering a winner: many voices on an open vowel, swelling.
void addCheer(Samples& s, Chance& chance, double loudness) {
    const double start = chance.between(0, loopSeconds);
    for (int v = 0; v < 14; ++v) {
        const double onset = start + chance.between(0, 0.25);
        addSyllable(s, onset, chance.between(0.6, 1.1), chance.between(200, 320), {chance.between(650, 800), chance.between(1100, 1300)},
                    loudness, chance);
    }
}

Samples background(unsigned seed, int voices, int slots, int chips, int cheers, double peak) {
    Samples s = silence(loopSeconds);
    Chance chance(seed);
    for (int v = 0; v < voices; ++v) addVoice(s, chance, 95, 230, 0.5);
    for (int i = 0; i < slots; ++i) addSlotMachine(s, chance, 0.05);
    for (int i = 0; i < chips; ++i) addChipClatter(s, chance, 0.12);
    for (int i = 0; i < cheers; ++i) addCheer(s, chance, 0.35);
    applyFilter(s, Biquad::lowPass(3000, 0.7), Edge::wrap);
    applyFilter(s, Biquad::highPass(110, 0.7), Edge::wrap);
    addReverb(s, 0.35, 0.8, Edge::wrap);
    scaleToPeak(s, peak);
    return s;
}

}  // namespace

Samples quietBackground() { return background(31, 10, 4, 10, 0, 0.3); }

Samples loudBackground() { return background(47, 18, 7, 16, 2, 0.6); }

}  // namespace rollwell::sound
