#pragma once

#include <string>
#include <string_view>

namespace rollwell {

// The application name every setting is kept under; also the window title.
inline constexpr std::string_view settingsApplication = "1 Rollwell Game";

// The per-user settings store: text values by section and key, kept exactly
// as written (blanks and letter case included). A key never written reads
// as the empty text. Nothing is cached: every read goes to the store and
// every write goes through at once.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::string readSetting(std::string_view section, std::string_view key) const = 0;
    virtual void writeSetting(std::string_view section, std::string_view key, std::string_view value) = 0;
};

}  // namespace rollwell
