#pragma once

#include <climits>
#include <optional>
#include <string_view>

#include "engine/money_limits.h"

namespace rollwell {

// How a stored text is read.
enum class SettingForm {
    text,       // as stored
    fileName,   // as stored when it is a plain file name; a text naming a path reads as missing
    switchOn,   // on when the text in lower case equals "true"
    switchOff,  // on unless the text in lower case equals "false"
    number,     // the leading-number parse
};

// A number that is 0 or outside [lowest, highest] reads as `value`.
struct Replacement {
    double lowest;
    double highest;
    double value;
};

struct SettingKey {
    std::string_view section;
    std::string_view name;
    SettingForm form;
    std::string_view missingText = {};  // read in place of a missing (empty) value
    std::optional<Replacement> replacement = std::nullopt;
};

namespace setting {

inline constexpr std::string_view parameters = "parameters";
inline constexpr std::string_view data = "Data";
inline constexpr std::string_view general = "general";

// The ten of the table and, when its file is there, the figure at the table's east end.
inline constexpr std::string_view defaultCharacterList =
    "Hal1M.acs | Mary2F.acs | Marvin3M.acs | Marty4M.acs | Mona5F.acs | Jan6M.acs | Dealer7M.acs | Boxman8M.acs | "
    "Stickman9M.acs | DealerWW.acs | PitbossEM.acs | ";

// Every key the game keeps, with its read rule.
inline constexpr SettingKey usedOnce{parameters, "Used Once", SettingForm::switchOn};
inline constexpr SettingKey firstUse{parameters, "First Use", SettingForm::switchOn};
inline constexpr SettingKey gameVolume{
    parameters, "Game Volume", SettingForm::number, {}, Replacement{1, INT_MAX, 45000}};
// A bankroll beyond what the OK takes reads as if none were kept.
inline constexpr SettingKey bankroll{parameters, "Bankroll", SettingForm::number, {},
                                     Replacement{-largestAmountDollars, largestAmountDollars, 300}};
// The sliders write 1..100; a stored percent below 1 is as good as missing.
inline constexpr SettingKey winGoalPercent{
    parameters, "Win Goal Percent", SettingForm::number, {}, Replacement{1, 300, 50}};
inline constexpr SettingKey lossLimitPercent{
    parameters, "Loss Limit Percent", SettingForm::number, {}, Replacement{1, 100, 75}};
inline constexpr SettingKey skipMoneyManager{parameters, "Skip Money Manager", SettingForm::switchOn};
inline constexpr SettingKey backgroundSounds{parameters, "Background Sounds", SettingForm::switchOn, "true"};
// Only the quieter (1) and the louder (2) loop exist; anything else reads as the quieter.
inline constexpr SettingKey backgroundSoundsIntensity{parameters, "Background Sounds Intensity", SettingForm::number,
                                                      "1", Replacement{1, 2, 1}};
inline constexpr SettingKey soundEffects{data, "Sound Effects", SettingForm::switchOff};
inline constexpr SettingKey charactersUsed{data, "Characters Used", SettingForm::text, defaultCharacterList};
inline constexpr SettingKey playerThoughts{parameters, "Player Thoughts", SettingForm::switchOn};
inline constexpr SettingKey characterComments{parameters, "Character Comments", SettingForm::switchOn};
inline constexpr SettingKey noBetWarning{parameters, "No Bet Warning", SettingForm::switchOn};
inline constexpr SettingKey noDealerResults{parameters, "No Dealer Results", SettingForm::switchOn};
inline constexpr SettingKey showBetActions{parameters, "Show Bet Actions", SettingForm::switchOn};
// Stored as 1, 2, 345 (3-4-5x), 5 or 10; the table in play may offer fewer.
inline constexpr SettingKey gameOdds{parameters, "Game Odds", SettingForm::number, "1", Replacement{1, 345, 1}};
// "Casino" for the casino table; anything else is the Rollwell table.
inline constexpr SettingKey tableKind{parameters, "Table", SettingForm::text};
inline constexpr SettingKey betUnits{parameters, "Bet Units", SettingForm::text, " $ 2.00"};
inline constexpr SettingKey crapsRoom{parameters, "Craps Room", SettingForm::fileName, "Green Apple 0.jpg"};
inline constexpr SettingKey playerName{general, "Player Name", SettingForm::text};
// Off: the screen may be switched to the table's mode, as the game always did.
inline constexpr SettingKey keepScreenResolution{parameters, "Keep Screen Resolution", SettingForm::switchOn};
// Off: the dice roll, the crew talk and the gestures play out as the game always did.
inline constexpr SettingKey quickRolls{parameters, "Quick Rolls", SettingForm::switchOn};

}  // namespace setting
}  // namespace rollwell
