#pragma once

#include <string>

#include "engine/money.h"
#include "settings/settings_store.h"

namespace rollwell {

// The options and markers the start-up reads, for the window code.
struct GameSettings {
    bool usedOnce = false;  // false: a new player, who gets the first lesson
    int gameVolume = 0;
    bool showBetActionsStored = false;  // the legend is on at start whatever this says
    bool showBetActions = true;         // the legend shown now
    std::string crapsRoom;
    std::string charactersUsed;  // "Data": file names, each followed by " | "
    bool characterSoundEffects = false;
    std::string gameOdds;  // the odds multiple's digit, shown followed by "x"
    int oddsMultiple = 0;
    std::string betUnits;
    bool firstUseGreeted = false;
    bool backgroundSoundsOn = false;
    bool playerThoughtsOn = false;
    bool characterCommentsOn = false;
    bool noBetWarning = false;
    bool noDealerResults = false;
    int backgroundIntensity = 0;
    Money winGoalPercent;
    Money lossLimitPercent;
    bool skipMoneyManager = false;
    bool keepScreenResolution = false;  // never switch the screen; applied at the next start
    bool quickRolls = false;  // a few dice frames, the short call, no waiting on the characters
};

// Every read of the start-up, in its order; "First Use" is written back as read.
GameSettings readStartupSettings(SettingsStore& store);

// The writes of the shut-down, in order: "Game Volume", "Used Once", "First Use".
void writeExitSettings(SettingsStore& store, const GameSettings& settings);

}  // namespace rollwell
