#pragma once

#include <cstdint>
#include <random>

namespace rollwell {

// The one source of chance: seeded from the clock in the game and from a
// fixed seed in tests and tools.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform value in [0, 1).
    virtual double uniform() = 0;
    // A uniform whole number 1..n: the integer part of n times uniform(), plus 1.
    virtual int pickRandom(int n);
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double uniform() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace rollwell
