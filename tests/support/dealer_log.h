/*
 * Records each spoken line and each stop as a string in `log`, in call order; sayText and
 * sayAndWait both go through say, with sayText passing a wait of zero.
 */
#pragma once

#include <string>
#include <vector>

#include "base/character_voices.h"

namespace rollwell::testing {

// Voices that write down every word and every stop, in order.
class DealerLog final : public CharacterVoices {
public:
    std::vector<std::string> log;
    void sayText(const std::string& text, int slot) override { say(text, slot, 0); }
    Task<> sayAndWait(const std::string& text, int slot, int waitTenths) override {
        say(text, slot, waitTenths);
        co_return;
    }
    void say(const std::string& text, int slot, int waitTenths) {
        // An entry reads like "slot 2 wait 5: text", so a test can compare whole lines.
        log.push_back("slot " + std::to_string(slot) + " wait " + std::to_string(waitTenths) + ": " + text);
    }
    void stopCharacter(int slot) override { log.push_back("stop " + std::to_string(slot)); }
};

}  // namespace rollwell::testing
