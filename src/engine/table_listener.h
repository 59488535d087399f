#pragma once

#include <array>

#include "base/sound_effect.h"
#include "engine/money.h"

namespace rollwell {

// Things the rules announce: the window, the roll history, the money display
// and the simulator's ledger act on them. A listener answers every event,
// if only to say it has nothing to do.
class TableListener {
public:
    virtual ~TableListener() = default;
    // The human's bets exceed the session bankroll; said once between rolls.
    virtual void bankrollWarning() = 0;
    virtual void soundEffect(SoundEffect effect) = 0;
    // A commission of the bet in this slot was charged to the seat.
    virtual void commissionCharged(int seat, int slot, Money amount) = 0;
    // The seat's results of this roll are booked (`rollResult`, `overallResult`)
    // and its decided bets are in `decisions`: the roll history records them,
    // and for the display seat the money status and the purse follow.
    virtual void seatSettled(int seat) = 0;
    // The dice of a new roll are thrown (`rollNumber` counted, `dice` set) and
    // no bet is settled yet: the roll history records the dice and the bets in play.
    virtual void diceThrown() = 0;
};

// Every listener of the table, told in the order they were added. A fixed
// number of places, so telling them never allocates.
class TableListeners final : public TableListener {
public:
    static constexpr int capacity = 8;

    // False when all places are taken (the listener is not added).
    bool add(TableListener& listener);
    void remove(TableListener& listener);
    int count() const { return count_; }

    void bankrollWarning() override;
    void soundEffect(SoundEffect effect) override;
    void commissionCharged(int seat, int slot, Money amount) override;
    void seatSettled(int seat) override;
    void diceThrown() override;

private:
    template <class Call>
    void tellEach(Call call) {
        for (int i = 0; i < count_; ++i) call(*listeners_[static_cast<std::size_t>(i)]);
    }

    std::array<TableListener*, capacity> listeners_{};
    int count_ = 0;
};

}  // namespace rollwell
