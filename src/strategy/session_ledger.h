#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/bet_catalogue.h"
#include "engine/table_state.h"

namespace rollwell {

// Books the strategy's decided bets, read from the table's decisions once
// the human's seat is settled: the stakes and net by kind, the session's
// result, and each bet leg's net on the roll (its win or loss). A bet's kind
// and leg are noted where it goes down and follow a line bet onto its number.
class SessionLedger final : public TableListener {
public:
    static constexpr int noLeg = -1;

    SessionLedger(const TableState& table, int legCount);

    // A bet of this kind went down in `slot` for the leg (or noLeg).
    void noteBet(int slot, BetKind kind, int leg) {
        const int line = lineOfSlot(slot);
        kindOfLine_[static_cast<std::size_t>(line)] = kind;
        legOfLine_[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(leg);
    }
    // The leg whose bet stands in the slot; noLeg for none.
    int legInSlot(int slot) const { return legOfLine_[static_cast<std::size_t>(lineOfSlot(slot))]; }

    Money result() const { return result_; }
    const std::array<Money, betKindCount>& wagered() const { return wagered_; }
    const std::array<Money, betKindCount>& net() const { return net_; }

    // The leg's net of the roll just settled, where a bet of it was decided
    // (a push is decided but neither won nor lost); taken once.
    std::optional<Money> takeLegNet(int leg) {
        const auto l = static_cast<std::size_t>(leg);
        if (!legDecided_[l]) return std::nullopt;
        legDecided_[l] = 0;
        return std::exchange(legNet_[l], Money{});
    }

    void seatSettled(int seat) override;
    void commissionCharged(int seat, int slot, Money amount) override;
    // Only decisions and commissions count here.
    void bankrollWarning() override {}
    void soundEffect(SoundEffect) override {}
    void diceThrown() override {}

private:
    // Where a slot's bet is decided, as its kind's catalogue row says.
    static constexpr int lineOfSlot(int slot) { return factsOf(*kindInSlot(slot)).line; }
    // A line bet that is not decided on a box number moves onto it.
    void followTravel(const SeatRecord& human);

    const TableState& table_;
    std::array<BetKind, lineCount> kindOfLine_{};
    std::array<std::int16_t, lineCount> legOfLine_{};
    Money result_;
    std::array<Money, betKindCount> wagered_{};
    std::array<Money, betKindCount> net_{};
    std::vector<Money> legNet_;
    std::vector<std::uint8_t> legDecided_;
};

}  // namespace rollwell
