#pragma once

#include "engine/table_state.h"

namespace rollwell {

class RollHistory;
struct MoneyManager;

// Books every roll without a window: at the throw the dice and the bets in
// play go into the roll history; once a seat is settled its results follow,
// and for the display seat the money display and the purse. It listens to
// the table from its construction to its end, in the game and the tools alike.
class RollRecorder final : public TableListener {
public:
    RollRecorder(TableState& state, RollHistory& history, MoneyManager& money);
    ~RollRecorder() override;
    RollRecorder(const RollRecorder&) = delete;
    RollRecorder& operator=(const RollRecorder&) = delete;

    void diceThrown() override;
    void seatSettled(int seat) override;
    // The sounds, the warning and the commissions are the window's and the ledger's.
    void bankrollWarning() override {}
    void soundEffect(SoundEffect) override {}
    void commissionCharged(int, int, Money) override {}

    bool redDice = false; // the dice colour option

private:
    TableState& state_;
    RollHistory& history_;
    MoneyManager& money_;
};

}  // namespace rollwell
