#pragma once

namespace rollwell {

class RandomSource;

struct ThrownDice {
    int die1 = 0;
    int die2 = 0;
};

// Where the dice of each roll come from: drawn by chance in the game, given
// by a test that wants to check a settlement.
class DiceSource {
public:
    virtual ~DiceSource() = default;
    virtual ThrownDice nextDice() = 0;
};

// Two fair dice drawn from the random source.
class RandomDice final : public DiceSource {
public:
    explicit RandomDice(RandomSource& random) : random_(random) {}
    ThrownDice nextDice() override;

private:
    RandomSource& random_;
};

}  // namespace rollwell
