/*
 * Checks that TableListeners passes each event to every added listener in the order they were
 * added, stops reaching a listener once it is removed, and refuses adds past its capacity. Named
 * writes each event it hears as its own name plus the event into one shared list, so that list
 * shows both who heard an event and in what order.
 */
#include "engine/table_listener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/table_events_ignored.h"

namespace rollwell {
namespace {

class Named final : public testing::TableEventsIgnored {
public:
    Named(std::string name, std::vector<std::string>& heard) : name_(std::move(name)), heard_(heard) {}
    void soundEffect(SoundEffect effect) override {
        // The effect is written as its enum's integer value, which is what the expected strings
        // below carry.
        heard_.push_back(name_ + " sound " + std::to_string(static_cast<int>(effect)));
    }
    void seatSettled(int seat) override { heard_.push_back(name_ + " seat " + std::to_string(seat)); }

private:
    std::string name_;
    std::vector<std::string>& heard_;
};

TEST(TableListeners, EveryListenerHearsEachEventInTheOrderAdded) {
    std::vector<std::string> heard;
    Named view("view", heard), history("history", heard), ledger("ledger", heard);
    TableListeners listeners;
    listeners.add(view);
    listeners.add(history);
    listeners.add(ledger);
    listeners.soundEffect(SoundEffect::min);
    listeners.seatSettled(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"view sound 7", "history sound 7", "ledger sound 7", "view seat 3",
                                               "history seat 3", "ledger seat 3"}));

    heard.clear();
    listeners.remove(history);
    listeners.seatSettled(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"view seat 1", "ledger seat 1"}));
    EXPECT_EQ(listeners.count(), 2);
}

TEST(TableListeners, APlaceIsNeededForEachAndNoneIsTakenTwiceOnRemoval) {
    std::vector<std::string> heard;
    std::vector<Named> many;
    // Reserving first keeps every Named at one address while the vector is filled, before any of
    // them is handed to add.
    many.reserve(TableListeners::capacity + 1);
    for (int i = 0; i <= TableListeners::capacity; ++i) many.emplace_back("l" + std::to_string(i), heard);
    TableListeners listeners;
    for (int i = 0; i < TableListeners::capacity; ++i) EXPECT_TRUE(listeners.add(many[static_cast<std::size_t>(i)]));
    EXPECT_FALSE(listeners.add(many.back()));
    listeners.remove(many.back());  // never added: nothing changes
    EXPECT_EQ(listeners.count(), TableListeners::capacity);
    listeners.soundEffect(SoundEffect::close);
    // Only the listeners that fit were added, so the broadcast is heard exactly capacity times.
    EXPECT_EQ(heard.size(), static_cast<std::size_t>(TableListeners::capacity));
}

}  // namespace
}  // namespace rollwell
