/*
 * Maps each spoken check box to its words, its setting key and the GameSettings flag it keeps. A
 * box change is applied to the flag, the dealer's voice and the store, in that order. Both tables
 * are indexed by the SpokenOption value, so their entries must follow the enum's order.
 */
#include "settings/option_switches.h"

#include <array>
#include <string>

#include "base/character_slots.h"
#include "base/character_voices.h"
#include "settings/game_settings.h"
#include "settings/setting_values.h"

namespace rollwell {

namespace {

// The two settings named as negatives have storedAsCleared true, so ticking "Verbal Roll Results"
// stores noDealerResults as false.
constexpr std::array<SpokenOptionRule, 4> rules{{
    {"Yes, \\pau=400\\I will announce the roll results.", "Very well, \\pau=400\\I won't say the roll results.",
     setting::noDealerResults, true},
    {"OK, \\pau=400\\the characters are free to comment before they throw the dice.",
     "Characters will no longer comment before a dice throw.", setting::characterComments, false},
    {"Yes, \\pau=400\\I will notify you \\pau=300\\if you have not placed any bets when the Roll Dice button is "
     "selected.",
     "OK, \\pau=600\\I will not notify you if bets are not in place when the Roll Dice button is selected.",
     setting::noBetWarning, true},
    {"OK, \\pau=400\\the players will show their thoughts.", "Players will no longer show their thoughts.",
     setting::playerThoughts, false},
}};

// The flag each option keeps, in the order of SpokenOption.
constexpr std::array<bool GameSettings::*, 4> storedSwitches{
    &GameSettings::noDealerResults, &GameSettings::characterCommentsOn, &GameSettings::noBetWarning,
    &GameSettings::playerThoughtsOn};

constexpr bool GameSettings::*storedSwitch(SpokenOption option) {
    return storedSwitches[static_cast<std::size_t>(option)];
}

}  // namespace

const SpokenOptionRule& spokenOptionRule(SpokenOption option) { return rules[static_cast<std::size_t>(option)]; }

// For the bet warning, a stored noBetWarning of true shows the box cleared; for player thoughts,
// the flag is shown as it is.
bool spokenOptionChecked(const GameSettings& settings, SpokenOption option) {
    const bool stored = settings.*storedSwitch(option);
    return spokenOptionRule(option).storedAsCleared ? !stored : stored;
}

void switchSpokenOption(GameSettings& settings, SpokenOption option, bool checked, CharacterVoices& voices,
                        SettingsStore& store) {
    const SpokenOptionRule& rule = spokenOptionRule(option);
    const bool stored = rule.storedAsCleared ? !checked : checked;
    // The flag is set first; then the dealer's current speech is stopped, his confirmation for the
    // new state is given, and the stored value is written.
    settings.*storedSwitch(option) = stored;
    voices.stopCharacter(dealerSlot);
    dealerSays(voices, std::string(checked ? rule.checkedWords : rule.clearedWords));
    writeSwitch(store, rule.key, stored);
}

}  // namespace rollwell
