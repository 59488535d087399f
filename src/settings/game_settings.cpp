/*
 * Loads the stored options into a GameSettings at start-up and saves the few values kept at
 * shut-down. readStartupSettings reads each key through the typed helpers in a fixed order.
 * writeExitSettings saves the volume and sets both first-run markers to "True".
 */
#include "settings/game_settings.h"

#include "settings/setting_keys.h"
#include "settings/setting_values.h"

namespace rollwell {

GameSettings readStartupSettings(SettingsStore& store) {
    GameSettings s;
    s.usedOnce = readSwitch(store, setting::usedOnce);
    s.gameVolume = readWhole(store, setting::gameVolume);
    s.showBetActionsStored = readSwitch(store, setting::showBetActions);
    s.crapsRoom = readText(store, setting::crapsRoom);
    s.charactersUsed = readText(store, setting::charactersUsed);
    s.characterSoundEffects = readSwitch(store, setting::soundEffects);
    s.oddsMultiple = readWhole(store, setting::gameOdds);
    // The multiple is read once as a whole number and its text is made from it, so the two fields
    // always agree: a stored 3 gives oddsMultiple 3 and gameOdds "3".
    s.gameOdds = std::to_string(s.oddsMultiple);
    s.betUnits = readText(store, setting::betUnits);

    // The raw text is read directly and written back unchanged before switchValue interprets it,
    // so the key holds the same text it had at start-up.
    const std::string firstUse = store.readSetting(setting::firstUse.section, setting::firstUse.name);
    writeText(store, setting::firstUse, firstUse);
    s.firstUseGreeted = switchValue(setting::firstUse, firstUse);

    s.backgroundSoundsOn = readSwitch(store, setting::backgroundSounds);
    s.playerThoughtsOn = readSwitch(store, setting::playerThoughts);
    s.characterCommentsOn = readSwitch(store, setting::characterComments);
    s.noBetWarning = readSwitch(store, setting::noBetWarning);
    s.noDealerResults = readSwitch(store, setting::noDealerResults);
    s.backgroundIntensity = readWhole(store, setting::backgroundSoundsIntensity);
    s.winGoalPercent = readMoney(store, setting::winGoalPercent);
    s.lossLimitPercent = readMoney(store, setting::lossLimitPercent);
    s.skipMoneyManager = readSwitch(store, setting::skipMoneyManager);
    s.keepScreenResolution = readSwitch(store, setting::keepScreenResolution);
    s.quickRolls = readSwitch(store, setting::quickRolls);
    return s;
}

// The switches the options panel changes are written as they change, not here.
void writeExitSettings(SettingsStore& store, const GameSettings& settings) {
    writeNumber(store, setting::gameVolume, settings.gameVolume);
    writeText(store, setting::usedOnce, "True");
    writeText(store, setting::firstUse, "True");
}

}  // namespace rollwell
