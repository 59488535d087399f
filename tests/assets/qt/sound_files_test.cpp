// Every sound the game plays is in Wave/ under its exact name, as 16-bit
// PCM, audible but not clipped, as long as its use allows, and sounds like
// what it is for: a rattle for the dice, a low buzz for a refusal, loops
// that join without a click.
#include <QString>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "assets/qt/asset_folders.h"
#include "assets/qt/wave_reading.h"

namespace rollwell {
namespace {

using testing::besideTheGame;
using testing::readWave;
using testing::WaveFile;

struct ExpectedSound {
    const char* name;
    double shortest;
    double longest;
};

const ExpectedSound effects[] = {
    {"chosen.wav", 0.1, 1.0}, {"error.wav", 0.2, 1.0},  {"noBet.wav", 0.1, 1.0},     {"start.wav", 0.3, 1.5},
    {"twang.wav", 0.3, 1.5},  {"Penalty.wav", 0.8, 2.5}, {"min.wav", 0.01, 0.1},     {"select.wav", 0.03, 0.3},
    {"roll3.wav", 1.0, 2.5},  {"close.wav", 0.05, 0.3}, {"2lineAway.wav", 2.0, 4.0},
};
const char* loops[] = {"background3.wav", "backGround2.wav"};

WaveFile load(const char* name) { return readWave(besideTheGame(QString("Wave/") + name)); }

double peakOf(const std::vector<double>& s) {
    double p = 0;
    for (double x : s) p = std::max(p, std::abs(x));
    return p;
}

double rmsOf(const std::vector<double>& s, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += s[i] * s[i];
    return std::sqrt(sum / count);
}

TEST(SoundFiles, EverySoundIsMono16BitPcmUnderItsExactName) {
    std::vector<const char*> all;
    for (const ExpectedSound& e : effects) all.push_back(e.name);
    all.insert(all.end(), std::begin(loops), std::end(loops));
    for (const char* name : all) {
        const WaveFile w = load(name);
        EXPECT_TRUE(w.readable) << name;
        EXPECT_EQ(w.format, 1) << name;
        EXPECT_EQ(w.channels, 1) << name;
        EXPECT_EQ(w.bitsPerSample, 16) << name;
        EXPECT_EQ(w.sampleRate, 44100) << name;
    }
}

TEST(SoundFiles, EffectsLastAsLongAsTheirUseAllowsAndAreAudibleButNotClipped) {
    for (const ExpectedSound& e : effects) {
        const WaveFile w = load(e.name);
        ASSERT_TRUE(w.readable) << e.name;
        EXPECT_GE(w.seconds(), e.shortest) << e.name;
        EXPECT_LE(w.seconds(), e.longest) << e.name;
        EXPECT_GE(peakOf(w.samples), 0.25) << e.name;
        EXPECT_LE(peakOf(w.samples), 0.95) << e.name;
        // They start and stop at rest, so playing one clicks only if it should.
        EXPECT_LT(std::abs(w.samples.front()), 0.02) << e.name;
        EXPECT_LT(std::abs(w.samples.back()), 0.02) << e.name;
    }
}

TEST(SoundFiles, TheOrdinaryClickIsShortAndSoft) {
    const WaveFile w = load("min.wav");
    ASSERT_TRUE(w.readable);
    EXPECT_LE(w.seconds(), 0.06);
    EXPECT_LE(peakOf(w.samples), 0.6);
}

// Attacks: 5 ms frames whose level jumps to three times the frame before.
int countAttacks(const std::vector<double>& s, int rate) {
    const std::size_t frame = static_cast<std::size_t>(rate / 200);
    int attacks = 0;
    double before = 1e-9;
    for (std::size_t at = 0; at + frame <= s.size(); at += frame) {
        const double level = rmsOf(s, at, frame);
        if (level > 0.01 && level > 3 * before) ++attacks;
        before = level;
    }
    return attacks;
}

TEST(SoundFiles, TheDiceRollRattles) {
    const WaveFile w = load("roll3.wav");
    ASSERT_TRUE(w.readable);
    EXPECT_GE(countAttacks(w.samples, w.sampleRate), 10);
}

// The lag, in seconds, at which a stretch of sound best matches itself.
double strongestPeriod(const std::vector<double>& s, int rate, double from, double length) {
    const std::size_t start = static_cast<std::size_t>(from * rate), n = static_cast<std::size_t>(length * rate);
    double best = -1;
    std::size_t bestLag = 0;
    for (std::size_t lag = static_cast<std::size_t>(rate / 1000); lag < static_cast<std::size_t>(rate / 50); ++lag) {
        double sum = 0;
        for (std::size_t i = start; i < start + n; ++i) sum += s[i] * s[i + lag];
        if (sum > best) {
            best = sum;
            bestLag = lag;
        }
    }
    return double(bestLag) / rate;
}

TEST(SoundFiles, TheRefusalIsALowBuzz) {
    const WaveFile w = load("error.wav");
    ASSERT_TRUE(w.readable);
    const double period = strongestPeriod(w.samples, w.sampleRate, 0.03, 0.05);
    EXPECT_GT(1 / period, 60);
    EXPECT_LT(1 / period, 300);
}

TEST(SoundFiles, BackgroundLoopsJoinWithoutAClick) {
    for (const char* name : loops) {
        const WaveFile w = load(name);
        ASSERT_TRUE(w.readable) << name;
        EXPECT_GE(w.seconds(), 8) << name;
        EXPECT_LE(peakOf(w.samples), 0.95) << name;
        std::vector<double> steps;
        for (std::size_t i = 1; i < w.samples.size(); ++i) steps.push_back(std::abs(w.samples[i] - w.samples[i - 1]));
        std::sort(steps.begin(), steps.end());
        const double usualStep = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(w.samples.back() - w.samples.front()), usualStep) << name;
        // No fade at either end: the loop's level runs on through the join.
        const std::size_t half = static_cast<std::size_t>(w.sampleRate / 2);
        const double head = rmsOf(w.samples, 0, half), tail = rmsOf(w.samples, w.samples.size() - half, half);
        EXPECT_GT(head, 0.005) << name;
        EXPECT_GT(tail, 0.005) << name;
    }
}

TEST(SoundFiles, TheLouderBackgroundIsLouder) {
    const WaveFile quiet = load("background3.wav"), loud = load("backGround2.wav");
    ASSERT_TRUE(quiet.readable && loud.readable);
    EXPECT_GT(rmsOf(loud.samples, 0, loud.samples.size()), 1.5 * rmsOf(quiet.samples, 0, quiet.samples.size()));
}

}  // namespace
}  // namespace rollwell
