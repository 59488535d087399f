#pragma once

#include <deque>
#include <initializer_list>

#include "engine/dice_source.h"
#include "engine/random_source.h"

namespace rollwell::testing {

// The dice a test gives, in order; once they run out, fair dice of a fixed seed.
class GivenDice final : public DiceSource {
public:
    void give(std::initializer_list<ThrownDice> dice) { next_.insert(next_.end(), dice); }
    bool allThrown() const { return next_.empty(); }

    ThrownDice nextDice() override {
        if (next_.empty()) return fair_.nextDice();
        const ThrownDice dice = next_.front();
        next_.pop_front();
        return dice;
    }

private:
    std::deque<ThrownDice> next_;
    SeededRandom seeded_{7};
    RandomDice fair_{seeded_};
};

}  // namespace rollwell::testing
