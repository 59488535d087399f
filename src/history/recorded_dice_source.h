#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/dice_source.h"

namespace rollwell {

// The dice of a recorded game, thrown again in their order. Whoever throws
// asks `exhausted()` first: the recording has no roll to give after its last.
class RecordedDice final : public DiceSource {
public:
    explicit RecordedDice(std::vector<ThrownDice> rolls) : rolls_(std::move(rolls)) {}

    // The next recorded roll; asked for once exhausted, throws std::logic_error.
    ThrownDice nextDice() override;
    bool exhausted() const { return next_ == rolls_.size(); }
    std::size_t rollsLeft() const { return rolls_.size() - next_; }

private:
    std::vector<ThrownDice> rolls_;
    std::size_t next_ = 0;
};

}  // namespace rollwell
