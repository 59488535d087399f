#pragma once

#include <string_view>

#include "settings/setting_keys.h"

namespace rollwell {

class CharacterVoices;
class SettingsStore;
struct GameSettings;

// The options panel's check boxes that the dealer confirms aloud.
enum class SpokenOption { verbalRollResults, characterComments, betWarning, playerThoughts };

// What a spoken option's box stands for: its words, the setting it writes
// and whether the setting is the box's state or its opposite.
struct SpokenOptionRule {
    std::string_view checkedWords;
    std::string_view clearedWords;
    SettingKey key;
    bool storedAsCleared;  // the stored switch is on when the box is cleared
};

const SpokenOptionRule& spokenOptionRule(SpokenOption option);

// The box's state as the settings give it.
bool spokenOptionChecked(const GameSettings& settings, SpokenOption option);

// The player set the box to `checked`: the flag follows it, the dealer is
// stopped and says his confirmation, and the setting is written.
void switchSpokenOption(GameSettings& settings, SpokenOption option, bool checked, CharacterVoices& voices,
                        SettingsStore& store);

}  // namespace rollwell
