// Sounds that tell the player no: the refusal buzz, the twang and the
// penalty trombone.
#include <algorithm>
#include <cmath>

#include "sounds/sound_effects.h"

namespace rollwell::sound {

Samples refusalBuzz() {
    Samples s = silence(0.42);
    // Two buzzes of a square-ish wave, slightly detuned against itself.
    const double pulses[][2] = {{0.0, 0.16}, {0.22, 0.38}};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate;
        double gate = 0;
        for (const auto& p : pulses)
            if (t >= p[0] && t < p[1]) gate = std::min({1.0, (t - p[0]) / 0.006, (p[1] - t) / 0.02});
        if (gate == 0) continue;
        double wave = 0;
        for (int k = 1; k <= 25; k += 2) wave += (std::sin(twoPi * k * 116 * t) + std::sin(twoPi * k * 119.5 * t)) / k;
        s[i] = static_cast<float>(gate * wave);
    }
    applyFilter(s, Biquad::lowPass(2200, 0.7));
    scaleToPeak(s, 0.7);
    return s;
}

Samples twang() {
    // A plucked string whose pitch sags after the pluck: a string model
    // (a delay line that averages as it recirculates) with a bending length.
    Samples s = silence(0.8);
    Chance chance(5);
    std::vector<double> line(4096, 0.0);
    const double startLength = sampleRate / 157.0;
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double t = double(n) / sampleRate;
        const double pitch = 98 * (1 + 0.6 * std::exp(-t / 0.06)) * (1 + 0.02 * std::sin(twoPi * 6 * t));
        const double read = double(n) - sampleRate / pitch;
        auto tap = [&](double at) {
            if (at < 1) return 0.0;
            const std::size_t i = static_cast<std::size_t>(at);
            const double f = at - double(i);
            return line[i % line.size()] * (1 - f) + line[(i + 1) % line.size()] * f;
        };
        double y = 0.4985 * (tap(read) + tap(read - 1));
        if (double(n) < startLength) y += chance.noise() * (1 - n / startLength);
        line[n % line.size()] = y;
        s[n] = static_cast<float>(y);
    }
    applyFilter(s, Biquad::highPass(60, 0.7));
    fadeEdges(s, 0.002, 0.15);
    scaleToPeak(s, 0.7);
    return s;
}

Samples penaltyTrombone() {
    // Four falling notes of a brassy tone; the last one sags and wobbles.
    Samples s = silence(1.75);
    const double notes[][3] = {{392.0, 0.0, 0.3}, {370.0, 0.32, 0.3}, {349.2, 0.64, 0.3}, {329.6, 0.96, 0.72}};
    for (const auto& note : notes) {
        const std::size_t first = sampleAt(note[1]), n = sampleAt(note[2]);
        const bool last = note[1] > 0.9;
        double phase = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = double(i) / sampleRate;
            const double envelope = std::min({1.0, t / 0.03, (note[2] - t) / 0.06});
            const double wobble = last ? 1 + 0.03 * std::sin(twoPi * 5.5 * t) * std::min(1.0, t / 0.2) : 1;
            phase += twoPi * note[0] * wobble / sampleRate;
            // Brighter as the note swells: the "wah".
            const double brightness = 2 + 10 * envelope * (last ? std::exp(-t / 0.5) : 1);
            double wave = 0;
            for (int k = 1; k <= 30; ++k) wave += std::sin(k * phase) / k * std::exp(-k / brightness);
            addAt(s, first + i, envelope * wave, Edge::cut);
        }
    }
    addReverb(s, 0.2, 0.6);
    fadeEdges(s, 0.001, 0.05);
    scaleToPeak(s, 0.7);
    return s;
}

}  // namespace rollwell::sound
