#pragma once

#include "engine/table_listener.h"

namespace rollwell::testing {

// A table listener for tests that hear one kind of event: it answers every
// other event by doing nothing.
class TableEventsIgnored : public TableListener {
public:
    void bankrollWarning() override {}
    void soundEffect(SoundEffect) override {}
    void commissionCharged(int, int, Money) override {}
    void seatSettled(int) override {}
    void diceThrown() override {}
};

}  // namespace rollwell::testing
