#pragma once

#include <vector>

#include "support/table_events_ignored.h"

namespace rollwell::testing {

// Hears the sound effects the rules play.
class SoundLog final : public TableEventsIgnored {
public:
    void soundEffect(SoundEffect effect) override { played.push_back(effect); }
    std::vector<SoundEffect> played;
};

}  // namespace rollwell::testing
