/*
 * Keeps settings in a map keyed by the section and key pair. Writing replaces any earlier value
 * for that pair, and reading a pair never written gives an empty string rather than failing.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "settings/settings_store.h"

namespace rollwell {

// A store held in memory, for tests and tools.
class MemorySettingsStore final : public SettingsStore {
public:
    std::string readSetting(std::string_view section, std::string_view key) const override {
        auto found = values_.find({std::string(section), std::string(key)});
        return found == values_.end() ? std::string() : found->second;
    }
    void writeSetting(std::string_view section, std::string_view key, std::string_view value) override {
        values_[{std::string(section), std::string(key)}] = std::string(value);
    }

private:
    // Ordered by section first, then by key.
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace rollwell
