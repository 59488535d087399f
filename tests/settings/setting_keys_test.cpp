/*
 * Checks the per-key reading rules: what a stored text, a missing value or a bad value becomes
 * when read as a switch, a whole number, an amount or a text, and how each kind is written back.
 * Each case writes its text into a fresh in-memory store, reads it through the typed reader and
 * compares the result as text. That way one table per kind covers defaults, ranges and fallbacks.
 */
#include "settings/setting_keys.h"

#include <gtest/gtest.h>

#include "support/memory_settings_store.h"
#include "settings/setting_values.h"

namespace rollwell {
namespace {

struct ReadCase {
    const SettingKey* key;
    const char* stored;  // nullptr: never written
    const char* expected;
};

// Reads `stored` under the key from a store and shows the value as text.
class SettingRead : public ::testing::Test {
protected:
    MemorySettingsStore store;

    void put(const ReadCase& c) {
        // A null stored text leaves the key unwritten, for the missing-value cases.
        if (c.stored) store.writeSetting(c.key->section, c.key->name, c.stored);
    }
    std::string label(const ReadCase& c) {
        // Used as the failure message so a failing row names its key and stored text, or shows
        // (missing) for an unwritten one.
        return std::string(c.key->name) + " = " + (c.stored ? '"' + std::string(c.stored) + '"' : "(missing)");
    }
};

TEST_F(SettingRead, Switches) {
    using namespace setting;
    // A switch reads on only for the word true in any capitalisation, with no trimming, so " true"
    // and 1 are off. Background Sounds and Sound Effects both default to on but differ. An empty
    // or missing Background Sounds stays on, while no turns it off. Sound Effects is turned off
    // only by false in any case, so no and "false " leave it on.
    const ReadCase cases[] = {
        {&usedOnce, nullptr, "off"},         {&usedOnce, "True", "on"},         {&usedOnce, "TRUE", "on"},
        {&usedOnce, " true", "off"},         {&usedOnce, "yes", "off"},         {&firstUse, "true", "on"},
        {&backgroundSounds, nullptr, "on"},  {&backgroundSounds, "", "on"},     {&backgroundSounds, "FALSE", "off"},
        {&backgroundSounds, "no", "off"},    {&backgroundSounds, "True", "on"}, {&soundEffects, nullptr, "on"},
        {&soundEffects, "no", "on"},         {&soundEffects, "False", "off"},   {&soundEffects, "fALSE", "off"},
        {&soundEffects, "false ", "on"},     {&playerThoughts, nullptr, "off"}, {&playerThoughts, "true", "on"},
        {&characterComments, "tRuE", "on"},  {&characterComments, "1", "off"},  {&noBetWarning, "", "off"},
        {&noBetWarning, "True", "on"},       {&noBetWarning, "maybe", "off"},   {&noDealerResults, "true", "on"},
        {&skipMoneyManager, nullptr, "off"}, {&skipMoneyManager, "TRUE", "on"}, {&showBetActions, "false", "off"},
        {&keepScreenResolution, nullptr, "off"}, {&keepScreenResolution, "True", "on"},
        {&keepScreenResolution, "1", "off"},
    };
    for (const ReadCase& c : cases) {
        // Resets the store so no earlier case's value leaks into the next read.
        store = {};
        put(c);
        EXPECT_EQ(readSwitch(store, *c.key) ? "on" : "off", std::string(c.expected)) << label(c);
    }
}

TEST_F(SettingRead, WholeNumbers) {
    using namespace setting;
    // A whole number is taken from the leading number of the text. Game Volume falls back to 45000
    // for zero, negatives, 0.4 and non-numbers, and a value past the int range is held at
    // 2147483647. Game Odds 0 and x fall back to 1.
    const ReadCase cases[] = {
        {&gameVolume, nullptr, "45000"},
        {&gameVolume, "0", "45000"},
        {&gameVolume, "-5", "45000"},
        {&gameVolume, "abc", "45000"},
        {&gameVolume, "12000", "12000"},
        {&gameVolume, " 300 loud", "300"},
        {&gameVolume, "0.4", "45000"},
        {&gameVolume, "99999999999", "2147483647"},
        {&backgroundSoundsIntensity, nullptr, "1"},
        {&backgroundSoundsIntensity, "2", "2"},
        {&backgroundSoundsIntensity, "x", "1"},  // only the two loops exist
        {&backgroundSoundsIntensity, "7", "1"},
        {&backgroundSoundsIntensity, "0", "1"},
        {&gameOdds, nullptr, "1"},
        {&gameOdds, "2", "2"},
        {&gameOdds, "2x", "2"},
        {&gameOdds, "3x", "3"},  // read as a number: the odds reader takes only the multiples offered
        {&gameOdds, "0", "1"},
        {&gameOdds, "x", "1"},
    };
    for (const ReadCase& c : cases) {
        store = {};
        put(c);
        EXPECT_EQ(std::to_string(readWhole(store, *c.key)), c.expected) << label(c);
    }
}

TEST_F(SettingRead, Amounts) {
    using namespace setting;
    // Amounts keep fractions, and Bankroll also keeps negatives, while zero reads as missing.
    // Bankroll 1000000.5 and -1000001 fall back to 300 rather than being clamped to the nearest
    // bound. Win Goal Percent takes 15 and 300 but not 350, 0.5 or -10. Loss Limit Percent takes 1
    // to 100 but not 0 or 101.
    const ReadCase cases[] = {
        {&bankroll, nullptr, "300"},        {&bankroll, "0", "300"},           {&bankroll, "1000", "1000"},
        {&bankroll, "150.5", "150.5"},      {&bankroll, "junk", "300"},        {&bankroll, "-200", "-200"},
        {&bankroll, "1000000", "1000000"},  {&bankroll, "1000000.5", "300"},   {&bankroll, "-1000001", "300"},
        {&bankroll, "99999999999999999999", "300"},
        {&winGoalPercent, nullptr, "50"},   {&winGoalPercent, "350", "50"},    {&winGoalPercent, "300", "300"},
        {&winGoalPercent, "15", "15"},      {&winGoalPercent, "0.5", "50"},    {&winGoalPercent, "-10", "50"},
        {&lossLimitPercent, nullptr, "75"}, {&lossLimitPercent, "100", "100"}, {&lossLimitPercent, "101", "75"},
        {&lossLimitPercent, "1", "1"},      {&lossLimitPercent, "0", "75"},
    };
    for (const ReadCase& c : cases) {
        store = {};
        put(c);
        EXPECT_EQ(readMoney(store, *c.key).plainText(), c.expected) << label(c);
    }
}

TEST_F(SettingRead, Texts) {
    using namespace setting;
    // Texts come back as stored, spaces included. Craps Room gives the default for a value that is
    // .., starts with .. followed by either slash, or starts with a slash. ..jpg is only a name
    // beginning with two dots and is kept.
    const ReadCase cases[] = {
        {&betUnits, nullptr, " $ 2.00"},
        {&betUnits, " $ 5.00 ", " $ 5.00 "},
        {&gameOdds, nullptr, "1"},
        {&gameOdds, "2", "2"},
        {&crapsRoom, nullptr, "Green Apple 0.jpg"},
        {&crapsRoom, "Blue Velvet 2.jpg", "Blue Velvet 2.jpg"},
        {&crapsRoom, "../../secret.jpg", "Green Apple 0.jpg"},
        {&crapsRoom, "/etc/passwd", "Green Apple 0.jpg"},
        {&crapsRoom, "..\\up.jpg", "Green Apple 0.jpg"},
        {&crapsRoom, "..", "Green Apple 0.jpg"},
        {&crapsRoom, "..jpg", "..jpg"},
        {&charactersUsed, nullptr,
         "Hal1M.acs | Mary2F.acs | Marvin3M.acs | Marty4M.acs | Mona5F.acs | Jan6M.acs | Dealer7M.acs | "
         "Boxman8M.acs | Stickman9M.acs | DealerWW.acs | PitbossEM.acs | "},
        {&charactersUsed, "Hal1M.acs | ", "Hal1M.acs | "},
        {&playerName, nullptr, ""},
    };
    for (const ReadCase& c : cases) {
        store = {};
        put(c);
        EXPECT_EQ(readText(store, *c.key), c.expected) << label(c);
    }
}

TEST(SettingWrite, SwitchesAndNumbersAreWrittenAsTrimmedText) {
    // Switches are written in lowercase, and amounts without trailing zeros, so 125000 units
    // become 12.5 and 15 dollars become 15. Texts are written exactly, edge spaces included, and
    // Player Name goes to the general section.
    MemorySettingsStore store;
    writeSwitch(store, setting::skipMoneyManager, true);
    writeSwitch(store, setting::noBetWarning, false);
    writeNumber(store, setting::gameVolume, 45000);
    writeNumber(store, setting::bankroll, Money::fromUnits(125000));
    writeNumber(store, setting::winGoalPercent, Money::dollars(15));
    writeText(store, setting::playerName, " Ann ");

    EXPECT_EQ(store.readSetting("parameters", "Skip Money Manager"), "true");
    EXPECT_EQ(store.readSetting("parameters", "No Bet Warning"), "false");
    EXPECT_EQ(store.readSetting("parameters", "Game Volume"), "45000");
    EXPECT_EQ(store.readSetting("parameters", "Bankroll"), "12.5");
    EXPECT_EQ(store.readSetting("parameters", "Win Goal Percent"), "15");
    EXPECT_EQ(store.readSetting("general", "Player Name"), " Ann ");
}

}  // namespace
}  // namespace rollwell
