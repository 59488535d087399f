/*
 * Provides the shared synthesis toolkit. The generators (addMode, addKnock, addBell) add into an
 * existing buffer through addAt, where Edge decides whether sound past the end is dropped or
 * wrapped to the start. Callers layer sounds first, then apply filters and reverb, then
 * scaleToPeak. Biquad keeps its sample history in members, and applyFilter and the reverb carry it
 * round a loop. A Chance passed by reference is advanced by every random call, so the order of
 * calls fixes the result.
 */
#include "sounds/synth.h"

#include <algorithm>
#include <cmath>

namespace rollwell::sound {

Samples silence(double seconds) { return Samples(sampleAt(seconds), 0.0f); }

// Negative times clamp to 0, and results are rounded: 0.001 s × 44100 gives 44 samples.
std::size_t sampleAt(double seconds) { return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * sampleRate)); }

void addAt(Samples& s, std::size_t index, double value, Edge edge) {
    // With wrap, index 44100 in a one-second buffer lands on 0. With cut, anything past the end is
    // discarded.
    if (edge == Edge::wrap) index %= s.size();
    if (index < s.size()) s[index] += static_cast<float>(value);
}

void addMode(Samples& s, double start, double frequency, double amplitude, double decaySeconds, Edge edge) {
    const std::size_t first = sampleAt(start);
    // Seven time constants are rendered, by which point the level has fallen to e⁻⁷, about 0.0009
    // of the amplitude.
    const std::size_t length = sampleAt(decaySeconds * 7);
    // This per-sample factor makes the level fall to 1/e after decaySeconds.
    const double fall = std::exp(-1.0 / (decaySeconds * sampleRate));
    const double step = twoPi * frequency / sampleRate;
    double level = amplitude;
    for (std::size_t i = 0; i < length; ++i, level *= fall) {
        // A quick 0.4 ms rise keeps the strike from clicking.
        const double rise = std::min(1.0, i / (0.0004 * sampleRate));
        addAt(s, first + i, level * rise * std::sin(step * static_cast<double>(i)), edge);
    }
}

void addKnock(Samples& s, double start, double loudness, double lowest, double highest, double decaySeconds,
              Chance& chance, Edge edge) {
    // Four modes take random pitches in [lowest, highest], random levels of 35 to 70% and decays
    // of 60 to 130%. They draw three Chance values each before the noise tick draws its own.
    for (int m = 0; m < 4; ++m)
        addMode(s, start, chance.between(lowest, highest), loudness * chance.between(0.35, 0.7),
                decaySeconds * chance.between(0.6, 1.3), edge);
    const std::size_t first = sampleAt(start);
    // The tick lasts 1.2 ms, which is 53 samples, fading linearly to zero.
    const std::size_t tick = sampleAt(0.0012);
    for (std::size_t i = 0; i < tick; ++i)
        addAt(s, first + i, loudness * 0.45 * chance.noise() * (1.0 - double(i) / tick), edge);
}

void addBell(Samples& s, double start, double frequency, double amplitude, double decaySeconds, Edge edge) {
    // Each row holds a frequency ratio, a relative amplitude and a relative decay.
    static const double partials[][3] = {{1.0, 1.0, 1.0}, {2.0, 0.32, 0.6}, {2.76, 0.18, 0.4}, {5.4, 0.08, 0.25}};
    for (const auto& p : partials)
        addMode(s, start, frequency * p[0], amplitude * p[1], decaySeconds * p[2], edge);
}

Biquad Biquad::lowPass(double f, double q) {
    // Coefficients are divided by a0, so process needs no a0 term.
    const double w = twoPi * f / sampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    Biquad b;
    b.b0_ = (1 - c) / 2 / a0;
    b.b1_ = (1 - c) / a0;
    b.b2_ = b.b0_;
    b.a1_ = -2 * c / a0;
    b.a2_ = (1 - alpha) / a0;
    return b;
}

Biquad Biquad::highPass(double f, double q) {
    const double w = twoPi * f / sampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    Biquad b;
    b.b0_ = (1 + c) / 2 / a0;
    b.b1_ = -(1 + c) / a0;
    b.b2_ = b.b0_;
    b.a1_ = -2 * c / a0;
    b.a2_ = (1 - alpha) / a0;
    return b;
}

Biquad Biquad::bandPass(double f, double q) {
    const double w = twoPi * f / sampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    Biquad b;
    b.b0_ = alpha / a0;
    b.b1_ = 0;
    b.b2_ = -alpha / a0;
    b.a1_ = -2 * c / a0;
    b.a2_ = (1 - alpha) / a0;
    return b;
}

float Biquad::process(float x) {
    // Direct form I: x1_, x2_ and y1_, y2_ hold the last two inputs and outputs, so each instance
    // must be fed one stream in order.
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void applyFilter(Samples& s, Biquad filter, Edge edge) {
    if (edge == Edge::wrap)
        for (float x : s) filter.process(x); // one lap to take up the loop's end
    for (float& x : s) x = filter.process(x);
}

namespace {

// Feedback comb over a buffer; round the loop it runs three laps so the
// echo of the end has settled into the start.
Samples comb(const Samples& in, double delaySeconds, double feedback, Edge edge) {
    const std::size_t n = in.size(), d = sampleAt(delaySeconds);
    Samples out(n, 0.0f);
    // With wrap, the start of each lap reads echoes from the end of the previous lap. The first
    // lap sees zeros there, which is why three laps are run.
    const int laps = edge == Edge::wrap ? 3 : 1;
    for (int lap = 0; lap < laps; ++lap)
        for (std::size_t i = 0; i < n; ++i) {
            double echo = 0;
            if (i >= d) echo = out[i - d];
            else if (edge == Edge::wrap) echo = out[n - d + i];
            out[i] = static_cast<float>(in[i] + feedback * echo);
        }
    return out;
}

}  // namespace

void addReverb(Samples& s, double wet, double feedback, Edge edge) {
    Samples tail(s.size(), 0.0f);
    // The four comb outputs, at delays between 29.7 and 43.7 ms, are averaged with 0.25 each.
    for (double delay : {0.0297, 0.0371, 0.0411, 0.0437}) {
        const Samples c = comb(s, delay, feedback, edge);
        for (std::size_t i = 0; i < s.size(); ++i) tail[i] += c[i] * 0.25f;
    }
    applyFilter(tail, Biquad::lowPass(4500, 0.7), edge);
    // For example, wet 0.35 keeps 65% of the dry signal and adds 35% of the tail.
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(s[i] * (1 - wet) + tail[i] * wet);
}

void scaleToPeak(Samples& s, double peak) {
    float high = 0;
    for (float x : s) high = std::max(high, std::abs(x));
    // A silent buffer is left as it is, avoiding a division by zero.
    if (high <= 0) return;
    const float k = static_cast<float>(peak / high);
    for (float& x : s) x *= k;
}

void fadeEdges(Samples& s, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t in = std::min(s.size(), sampleAt(fadeInSeconds)), out = std::min(s.size(), sampleAt(fadeOutSeconds));
    // These are linear ramps: the first sample becomes 0. In the next loop, the last sample is
    // multiplied by 0, so the sound ends in silence.
    for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(double(i) / in);
    for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(double(i) / out);
}

}  // namespace rollwell::sound
