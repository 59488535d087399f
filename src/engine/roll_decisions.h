#pragma once

#include <array>
#include <span>

#include "engine/bet_slots.h"
#include "engine/money.h"

namespace rollwell {

// A bet that reached a decision: its result line, the stake decided and what
// it won and lost (a horn both wins and loses on one roll).
struct Decision {
    int line = 0;
    Money stake;
    Money won;
    Money lost;
};

// Each seat's decisions since the seat was last settled, in booking order.
// The settlement records them here and tells the listeners once a seat is
// settled (`seatSettled`), so a decision costs a store, not a call.
class RollDecisions {
public:
    // Every decision empties the stake it decides, so a seat cannot decide
    // more bets between two settlements than it has stakes.
    static constexpr int capacity = slotCount + travelledCount;

    void add(int seat, const Decision& decision) {
        int& count = counts_[static_cast<std::size_t>(seat)];
        if (count < capacity) decisions_[static_cast<std::size_t>(seat)][static_cast<std::size_t>(count++)] = decision;
    }
    std::span<const Decision> of(int seat) const {
        return {decisions_[static_cast<std::size_t>(seat)].data(),
                static_cast<std::size_t>(counts_[static_cast<std::size_t>(seat)])};
    }
    void clear(int seat) { counts_[static_cast<std::size_t>(seat)] = 0; }

private:
    std::array<std::array<Decision, capacity>, seatCount> decisions_{};
    std::array<int, seatCount> counts_{};
};

}  // namespace rollwell
