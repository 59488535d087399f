#pragma once

#include "engine/table_state.h"

namespace rollwell {

class RollHistory;
struct MoneyManager;

// Books every roll without a window: at the throw the dice and the bets in
// play go into the roll history; once a seat is settled its results follow,
// and for the display seat the money display and the purse.
class RollRecorder : public TableListener {
public:
    RollRecorder(TableState& state, RollHistory& history, MoneyManager& money)
        : state_(state), history_(history), money_(money) {}

    void diceThrown() override;
    void seatSettled(int seat) override;

    bool redDice = false; // the dice colour option

private:
    TableState& state_;
    RollHistory& history_;
    MoneyManager& money_;
};

}  // namespace rollwell
