/*
 * Checks how the startup read turns stored settings into a GameSettings and how the exit write
 * leaves markers for the next start. The tests run against an in-memory store. RecordingStore
 * wraps one so the exact sequence of reads and writes can be compared, including the write-back of
 * First Use partway through the startup read. The exit test then reads its own output back through
 * the same startup path, which ties the two halves together.
 */
#include "settings/game_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/memory_settings_store.h"

namespace rollwell {
namespace {

// Keeps every read and write in order.
class RecordingStore final : public SettingsStore {
public:
    // Holds the real values. Each call is logged and then forwarded here, so a test can also read
    // the store back through this member, as the exit test does.
    MemorySettingsStore values;
    // Mutable because readSetting is const yet must still append to the log.
    mutable std::vector<std::string> log;

    std::string readSetting(std::string_view section, std::string_view key) const override {
        log.push_back("read " + std::string(section) + "/" + std::string(key));
        return values.readSetting(section, key);
    }
    void writeSetting(std::string_view section, std::string_view key, std::string_view value) override {
        // The value is logged in quotes so that an empty write still shows, as the First Use
        // write-back in the startup order does.
        log.push_back("write " + std::string(section) + "/" + std::string(key) + " = \"" + std::string(value) + '"');
        values.writeSetting(section, key, value);
    }
};

// With nothing stored, each field checked here takes its default, so this list pins down the
// default value the startup read supplies for each one.
TEST(StartupSettings, AFreshUserStartsWithEveryDefault) {
    MemorySettingsStore store;
    const GameSettings s = readStartupSettings(store);

    EXPECT_FALSE(s.usedOnce);
    EXPECT_FALSE(s.firstUseGreeted);
    EXPECT_EQ(s.gameVolume, 45000);
    EXPECT_EQ(s.winGoalPercent, Money::dollars(50));
    EXPECT_EQ(s.lossLimitPercent, Money::dollars(75));
    EXPECT_TRUE(s.backgroundSoundsOn);
    EXPECT_EQ(s.backgroundIntensity, 1);
    EXPECT_TRUE(s.characterSoundEffects);
    EXPECT_FALSE(s.playerThoughtsOn);
    EXPECT_FALSE(s.characterCommentsOn);
    EXPECT_FALSE(s.noBetWarning);
    EXPECT_FALSE(s.noDealerResults);
    EXPECT_EQ(s.gameOdds, "1");
    EXPECT_EQ(s.oddsMultiple, 1);
    EXPECT_EQ(s.betUnits, " $ 2.00");
    EXPECT_EQ(s.crapsRoom, "Green Apple 0.jpg");
    EXPECT_EQ(s.charactersUsed,
              "Hal1M.acs | Mary2F.acs | Marvin3M.acs | Marty4M.acs | Mona5F.acs | Jan6M.acs | Dealer7M.acs | "
              "Boxman8M.acs | Stickman9M.acs | DealerWW.acs | PitbossEM.acs | ");
    EXPECT_FALSE(s.skipMoneyManager);
    EXPECT_FALSE(s.showBetActionsStored);
    EXPECT_FALSE(s.keepScreenResolution);
}

// The switch values mix capitalisations to show that true is matched without regard to case. Win
// Goal Percent 350 is outside its accepted range, so the default 50 comes back, while Loss Limit
// Percent 100 is kept. The two Data keys are written separately because they live outside the
// parameters section.
TEST(StartupSettings, StoredValuesAreReadByTheirRules) {
    MemorySettingsStore store;
    const std::pair<const char*, const char*> stored[] = {
        {"Used Once", "True"},
        {"First Use", "TRUE"},
        {"Game Volume", "30000"},
        {"Show Bet Actions", "true"},
        {"Craps Room", "Red Room 1.jpg"},
        {"Game Odds", "2"},
        {"Bet Units", " $ 5.00"},
        {"Background Sounds", "False"},
        {"Player Thoughts", "true"},
        {"Character Comments", "True"},
        {"No Bet Warning", "true"},
        {"No Dealer Results", "TRUE"},
        {"Background Sounds Intensity", "2"},
        {"Win Goal Percent", "350"},
        {"Loss Limit Percent", "100"},
        {"Skip Money Manager", "True"},
        {"Keep Screen Resolution", "TRUE"},
    };
    for (auto [key, value] : stored) store.writeSetting("parameters", key, value);
    store.writeSetting("Data", "Sound Effects", "FALSE");
    store.writeSetting("Data", "Characters Used", "A.acs | ");

    const GameSettings s = readStartupSettings(store);

    EXPECT_TRUE(s.usedOnce);
    EXPECT_TRUE(s.firstUseGreeted);
    EXPECT_EQ(s.gameVolume, 30000);
    EXPECT_TRUE(s.showBetActionsStored);
    EXPECT_EQ(s.crapsRoom, "Red Room 1.jpg");
    EXPECT_EQ(s.gameOdds, "2");
    EXPECT_EQ(s.oddsMultiple, 2);
    EXPECT_EQ(s.betUnits, " $ 5.00");
    EXPECT_FALSE(s.backgroundSoundsOn);
    EXPECT_TRUE(s.playerThoughtsOn);
    EXPECT_TRUE(s.characterCommentsOn);
    EXPECT_TRUE(s.noBetWarning);
    EXPECT_TRUE(s.noDealerResults);
    EXPECT_EQ(s.backgroundIntensity, 2);
    EXPECT_EQ(s.winGoalPercent, Money::dollars(50));
    EXPECT_EQ(s.lossLimitPercent, Money::dollars(100));
    EXPECT_TRUE(s.skipMoneyManager);
    EXPECT_TRUE(s.keepScreenResolution);
    EXPECT_FALSE(s.characterSoundEffects);
    EXPECT_EQ(s.charactersUsed, "A.acs | ");
}

// The order is part of what is checked. First Use is written back right after it is read and
// before Background Sounds is read. Quick Rolls is read last even though no field checked here
// holds it.
TEST(StartupSettings, ReadsInTheStartUpOrderAndWritesFirstUseBackAsRead) {
    RecordingStore store;
    readStartupSettings(store);

    const std::vector<std::string> expected{
        "read parameters/Used Once",          "read parameters/Game Volume",
        "read parameters/Show Bet Actions",   "read parameters/Craps Room",
        "read Data/Characters Used",          "read Data/Sound Effects",
        "read parameters/Game Odds",          "read parameters/Bet Units",
        "read parameters/First Use",          "write parameters/First Use = \"\"",
        "read parameters/Background Sounds",  "read parameters/Player Thoughts",
        "read parameters/Character Comments", "read parameters/No Bet Warning",
        "read parameters/No Dealer Results",  "read parameters/Background Sounds Intensity",
        "read parameters/Win Goal Percent",   "read parameters/Loss Limit Percent",
        "read parameters/Skip Money Manager", "read parameters/Keep Screen Resolution", "read parameters/Quick Rolls",
    };
    EXPECT_EQ(store.log, expected);
}

// " Odd Text " is not a true value, so the player is not greeted. The write-back must return the
// text unchanged rather than turning it into true or false.
TEST(StartupSettings, FirstUseIsWrittenBackExactly) {
    MemorySettingsStore store;
    store.writeSetting("parameters", "First Use", " Odd Text ");
    EXPECT_FALSE(readStartupSettings(store).firstUseGreeted);
    EXPECT_EQ(store.readSetting("parameters", "First Use"), " Odd Text ");
}

// Exit writes exactly three keys, volume first, and both markers are the capitalised text True.
TEST(ExitSettings, WritesVolumeThenBothMarkers) {
    RecordingStore store;
    GameSettings settings;
    settings.gameVolume = 32000;
    writeExitSettings(store, settings);

    const std::vector<std::string> expected{
        "write parameters/Game Volume = \"32000\"",
        "write parameters/Used Once = \"True\"",
        "write parameters/First Use = \"True\"",
    };
    EXPECT_EQ(store.log, expected);

    // The next start knows the player.
    const GameSettings next = readStartupSettings(store.values);
    EXPECT_TRUE(next.usedOnce);
    EXPECT_TRUE(next.firstUseGreeted);
    EXPECT_EQ(next.gameVolume, 32000);
}

}  // namespace
}  // namespace rollwell
