/*
 * Fans each table announcement out to every registered listener through tellEach, in the order
 * they were added. Registrations live in a fixed array of pointers.
 */
#include "engine/table_listener.h"

#include <algorithm>

namespace rollwell {

// A listener added twice takes two places and hears each event twice.
bool TableListeners::add(TableListener& listener) {
    if (count_ == capacity) return false;
    listeners_[static_cast<std::size_t>(count_++)] = &listener;
    return true;
}

// std::remove compacts the kept pointers in order and drops every copy of this listener. The tail
// is then nulled, and an absent listener leaves the count unchanged.
void TableListeners::remove(TableListener& listener) {
    const auto end = listeners_.begin() + count_;
    const auto kept = std::remove(listeners_.begin(), end, &listener);
    std::fill(kept, end, nullptr);
    count_ = static_cast<int>(kept - listeners_.begin());
}

void TableListeners::bankrollWarning() {
    tellEach([](TableListener& l) { l.bankrollWarning(); });
}
void TableListeners::soundEffect(SoundEffect effect) {
    tellEach([effect](TableListener& l) { l.soundEffect(effect); });
}
void TableListeners::commissionCharged(int seat, int slot, Money amount) {
    tellEach([&](TableListener& l) { l.commissionCharged(seat, slot, amount); });
}
void TableListeners::seatSettled(int seat) {
    tellEach([seat](TableListener& l) { l.seatSettled(seat); });
}
void TableListeners::diceThrown() {
    tellEach([](TableListener& l) { l.diceThrown(); });
}

}  // namespace rollwell
