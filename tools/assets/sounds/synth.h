#pragma once

#include <cstddef>
#include <random>
#include <vector>

namespace rollwell::sound {

constexpr int sampleRate = 44100;
constexpr double twoPi = 6.283185307179586;

using Samples = std::vector<float>;

Samples silence(double seconds);
std::size_t sampleAt(double seconds);

// Repeatable randomness: every build makes the same sounds.
class Chance {
public:
    explicit Chance(unsigned seed) : generator_(seed) {}
    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(generator_); }
    double noise() { return between(-1, 1); }

private:
    std::mt19937 generator_;
};

// How a sound added near the end of a buffer behaves: cut off, or carried
// round to the start, which is what makes a background loop seamless.
enum class Edge { cut, wrap };

// Adds a sample at an index, carrying it round the end when wrapping.
void addAt(Samples& s, std::size_t index, double value, Edge edge);

// A struck resonance: a sine dying away from its strike.
void addMode(Samples& s, double start, double frequency, double amplitude, double decaySeconds, Edge edge = Edge::cut);

// A knock of something hard: a few resonances between two pitches, plus a
// tick of noise; dice, chips and clicks are all made of these.
void addKnock(Samples& s, double start, double loudness, double lowest, double highest, double decaySeconds,
              Chance& chance, Edge edge = Edge::cut);

// A bell or chime: a fundamental with a few inharmonic partials.
void addBell(Samples& s, double start, double frequency, double amplitude, double decaySeconds, Edge edge = Edge::cut);

// Second-order filter (the usual audio cookbook forms).
class Biquad {
public:
    static Biquad lowPass(double frequency, double q);
    static Biquad highPass(double frequency, double q);
    static Biquad bandPass(double frequency, double q);
    float process(float x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Filters a buffer; round the loop, the filter's memory at the start is
// what the end left in it.
void applyFilter(Samples& s, Biquad filter, Edge edge = Edge::cut);

// A small room's reverberation mixed in; round the loop for backgrounds.
void addReverb(Samples& s, double wet, double feedback, Edge edge = Edge::cut);

void scaleToPeak(Samples& s, double peak);
// Short fades so a sound starts and stops without a click.
void fadeEdges(Samples& s, double fadeInSeconds, double fadeOutSeconds);

}  // namespace rollwell::sound
