/*
 * Checks that switching one of the spoken options by its check box does three things: it updates
 * the matching GameSettings flag, has the dealer speak a confirmation, and writes the setting.
 * Every box is covered in both directions. Each case carries a pointer to the bool member it
 * expects to change, so one parameterised test covers all four options.
 */
#include "settings/option_switches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/character_slots.h"
#include "base/character_voices.h"
#include "settings/game_settings.h"
#include "support/dealer_log.h"
#include "support/memory_settings_store.h"

namespace rollwell {
namespace {

using testing::DealerLog;

struct SwitchCase {
    SpokenOption option;
    bool checked;
    const char* words;
    const char* key;
    const char* stored;
    // Pointer to the GameSettings member the option drives. For No Dealer Results and No Bet
    // Warning the flag is the inverse of the box, so checking the box sets it false.
    bool GameSettings::*flag;
    bool flagValue;
};

class SpokenOptions : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SpokenOptions, TheDealerConfirmsTheSwitchAndTheSettingIsWritten) {
    const SwitchCase& c = GetParam();
    GameSettings settings;
    // Starts from the opposite value so that a switch which leaves the flag alone fails the test.
    settings.*c.flag = !c.flagValue;
    DealerLog dealer;
    MemorySettingsStore store;

    switchSpokenOption(settings, c.option, c.checked, dealer, store);

    EXPECT_EQ(settings.*c.flag, c.flagValue);
    // The dealer's current speech is stopped first, then the confirmation is queued on slot 7 with
    // no wait. The words, pause markers included, must match exactly.
    EXPECT_EQ(dealer.log, (std::vector<std::string>{"stop 7", std::string("slot 7 wait 0: ") + c.words}));
    // The stored text is the lowercase true or false of the flag, not of the box, so the two
    // inverted options store the opposite of checked.
    EXPECT_EQ(store.readSetting("parameters", c.key), c.stored);
    // Reading the box back from the settings must give the state just set, which checks the
    // inversion in both directions.
    EXPECT_EQ(spokenOptionChecked(settings, c.option), c.checked);
}

INSTANTIATE_TEST_SUITE_P(
    EveryBoxBothWays, SpokenOptions,
    ::testing::Values(
        SwitchCase{SpokenOption::verbalRollResults, true, "Yes, \\pau=400\\I will announce the roll results.",
                   "No Dealer Results", "false", &GameSettings::noDealerResults, false},
        SwitchCase{SpokenOption::verbalRollResults, false, "Very well, \\pau=400\\I won't say the roll results.",
                   "No Dealer Results", "true", &GameSettings::noDealerResults, true},
        SwitchCase{SpokenOption::characterComments, true,
                   "OK, \\pau=400\\the characters are free to comment before they throw the dice.",
                   "Character Comments", "true", &GameSettings::characterCommentsOn, true},
        SwitchCase{SpokenOption::characterComments, false, "Characters will no longer comment before a dice throw.",
                   "Character Comments", "false", &GameSettings::characterCommentsOn, false},
        SwitchCase{SpokenOption::betWarning, true,
                   "Yes, \\pau=400\\I will notify you \\pau=300\\if you have not placed any bets when the Roll Dice "
                   "button is selected.",
                   "No Bet Warning", "false", &GameSettings::noBetWarning, false},
        SwitchCase{SpokenOption::betWarning, false,
                   "OK, \\pau=600\\I will not notify you if bets are not in place when the Roll Dice button is "
                   "selected.",
                   "No Bet Warning", "true", &GameSettings::noBetWarning, true},
        SwitchCase{SpokenOption::playerThoughts, true, "OK, \\pau=400\\the players will show their thoughts.",
                   "Player Thoughts", "true", &GameSettings::playerThoughtsOn, true},
        SwitchCase{SpokenOption::playerThoughts, false, "Players will no longer show their thoughts.",
                   "Player Thoughts", "false", &GameSettings::playerThoughtsOn, false}));

}  // namespace
}  // namespace rollwell
