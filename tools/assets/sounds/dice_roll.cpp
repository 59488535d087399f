// The dice roll: a slide over the felt, the crack against the far wall and
// its pyramids, then each die tumbling back in ever slower, softer knocks.
#include <algorithm>

#include "sounds/sound_effects.h"

namespace rollwell::sound {

namespace {

void addFeltRumble(Samples& s, double until, Chance& chance) {
    // The rumble is built in its own buffer so that the low-pass filters only the rumble and not
    // the knocks added later.
    Samples rumble = silence(until);
    for (std::size_t i = 0; i < rumble.size(); ++i) {
        const double t = double(i) / sampleRate;
        // The noise envelope rises over 150 ms and falls over the last 20 ms, reaching zero
        // exactly at until.
        rumble[i] = static_cast<float>(chance.noise() * std::min(1.0, t / 0.15) * std::min(1.0, (until - t) / 0.02));
    }
    applyFilter(rumble, Biquad::lowPass(350, 0.8));
    // The rumble is added into s from index 0, so s must be at least until seconds long.
    for (std::size_t i = 0; i < rumble.size(); ++i) s[i] += rumble[i] * 1.6f;
    // Felt knocks come every 35 to 70 ms. Their loudness grows from 0.22×0.3 toward 0.22 and
    // reaches full at t = 0.14 s.
    for (double t = 0.03; t < until - 0.02; t += chance.between(0.035, 0.07))
        addKnock(s, t, 0.22 * std::min(1.0, t / 0.2 + 0.3), 250, 900, 0.012, chance);
}

void addWallHit(Samples& s, double at, Chance& chance) {
    addKnock(s, at, 1.0, 1800, 6500, 0.016, chance);
    addKnock(s, at + 0.012, 0.9, 1800, 6500, 0.016, chance);
    for (int k = 0; k < 6; ++k)
        addKnock(s, at + 0.025 + k * 0.014 + chance.between(0, 0.004), 0.55 * (1 - k * 0.12), 2000, 7000, 0.01, chance);
}

void addTumble(Samples& s, double start, double firstGap, Chance& chance) {
    double t = start, gap = firstGap, loudness = 0.75;
    // Loudness falls by 28% per knock from 0.75, so at most nine knocks are made (0.75×0.72⁸ ≈
    // 0.054, then ≈ 0.039). The t < 1.6 limit leaves 0.1 s of the 1.7 s buffer for ring-down.
    while (loudness > 0.05 && t < 1.6) {
        // The upper pitch bound shrinks with loudness, so later knocks are duller.
        addKnock(s, t, loudness, 1500, 3000 + 4000 * loudness, 0.012, chance);
        addMode(s, t, chance.between(180, 400), loudness * 0.4, 0.015); // the felt under it
        t += gap * chance.between(0.85, 1.2);
        // Each gap grows by 22%, so the bounces slow down as they fade.
        gap *= 1.22;
        loudness *= 0.72;
    }
}

}  // namespace

Samples diceRoll() {
    Samples s = silence(1.7);
    Chance chance(9);
    addFeltRumble(s, 0.5, chance);
    addWallHit(s, 0.5, chance);
    // The two dice start 21 ms apart with different first gaps, so their knocks drift apart
    // instead of coinciding.
    addTumble(s, 0.62, 0.045, chance);
    addTumble(s, 0.641, 0.051, chance);
    fadeEdges(s, 0.002, 0.06);
    scaleToPeak(s, 0.85);
    return s;
}

}  // namespace rollwell::sound
