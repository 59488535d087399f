/*
 * Exercises QSettingsStore, the settings store kept in a file through Qt's QSettings, against a
 * real file in a temporary folder. It covers exact round trips of awkward text, writes reaching
 * disk at once, and falling back to defaults when the file is garbage or cannot be opened as a
 * file.
 */
#include "settings/qt/qsettings_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "settings/game_settings.h"
#include "support/memory_settings_store.h"

namespace rollwell {
namespace {

class QSettingsStoreTest : public ::testing::Test {
protected:
    // Declared before path because members are built in declaration order and path is taken from
    // the folder. The folder and its contents are removed when the fixture ends.
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("1 Rollwell Game.conf"));

    // Writes raw bytes to the settings path so a test can start from any file content.
    void putFile(const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(QSettingsStoreTest, ValuesReadBackExactlyInEverySection) {
    // Each value holds text that must come back unchanged through the file format: edge spaces,
    // commas, quotes, semicolons and equals signs, a leading @, non-ASCII characters, backslashes,
    // or a line break.
    const std::pair<const char*, const char*> values[] = {
        {"Bet Units", " $ 2.00"},
        {"Trailing", "true  "},
        {"Empty", ""},
        {"Comma", "a, b"},
        {"Quote", "say \"hi\"; then = go"},
        {"At", "@Variant(x)"},
        {"Characters Used", "Hal1M.acs | Mary2F.acs | "},
        {"Accents", "Zo\u00eb \u20ac5"},
        {"Backslash", "C:\\rooms\\a.jpg"},
        {"Lines", "one\ntwo"},
    };
    {
        // The writer lives in its own block so it is destroyed before a second object opens the
        // same file.
        QSettingsStore store(path);
        for (auto [key, value] : values) store.writeSetting("parameters", key, value);
        store.writeSetting("Data", "Sound Effects", "False");
        store.writeSetting("general", "Player Name", " Ann ");
    }
    const QSettingsStore store(path);  // a new object reads the file
    for (auto [key, value] : values) EXPECT_EQ(store.readSetting("parameters", key), value) << key;
    EXPECT_EQ(store.readSetting("Data", "Sound Effects"), "False");
    EXPECT_EQ(store.readSetting("general", "Player Name"), " Ann ");
    // A key or a section that was never written reads as an empty string, just as in a fresh
    // store.
    EXPECT_EQ(store.readSetting("parameters", "Never Written"), "");
    EXPECT_EQ(store.readSetting("No Such Section", "Bet Units"), "");
}

TEST_F(QSettingsStoreTest, AWriteIsOnDiskAtOnce) {
    QSettingsStore writer(path);
    writer.writeSetting("parameters", "Game Volume", "32000");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The space in the key appears as %20 in the file, the escaped form Qt's ini format gives it.
    EXPECT_TRUE(file.readAll().contains("Game%20Volume=32000"));
}

TEST_F(QSettingsStoreTest, AGarbageFileReadsAsAFreshStoreAndTakesNewWrites) {
    // The explicit length of 48 is needed because the text holds a zero byte, which would
    // otherwise end it.
    QByteArray garbage("\x00\xFF\xFE[[[parameters\n=\x01\x02Game Volume\xC3\n\\\\\"\"\"\r\n[]\n=\n\x80\x81", 48);
    // Appends 2000 more bytes. Since 7919 is odd, each run of 256 steps passes through every byte
    // value.
    for (int i = 0; i < 2000; ++i) garbage.append(static_cast<char>((i * 7919) % 256));
    putFile(garbage);

    QSettingsStore store(path);
    MemorySettingsStore fresh;
    const GameSettings read = readStartupSettings(store);
    const GameSettings defaults = readStartupSettings(fresh);
    EXPECT_EQ(read.gameVolume, defaults.gameVolume);
    EXPECT_EQ(read.winGoalPercent, defaults.winGoalPercent);
    EXPECT_EQ(read.lossLimitPercent, defaults.lossLimitPercent);
    EXPECT_EQ(read.betUnits, defaults.betUnits);
    EXPECT_EQ(read.crapsRoom, defaults.crapsRoom);
    EXPECT_EQ(read.charactersUsed, defaults.charactersUsed);
    EXPECT_EQ(read.backgroundSoundsOn, defaults.backgroundSoundsOn);
    EXPECT_EQ(read.usedOnce, defaults.usedOnce);

    store.writeSetting("parameters", "Bet Units", " $ 5.00");
    EXPECT_EQ(QSettingsStore(path).readSetting("parameters", "Bet Units"), " $ 5.00");
}

TEST_F(QSettingsStoreTest, AnUnreadableStoreGivesDefaultsAndLosesWritesQuietly) {
    // A folder with the settings file's name stands where the file should be, so the store can
    // neither read nor write it.
    ASSERT_TRUE(
        QDir(folder.path()).mkdir(QStringLiteral("1 Rollwell Game.conf")));  // a folder where the file should be
    QSettingsStore store(path);
    const GameSettings read = readStartupSettings(store);
    EXPECT_EQ(read.gameVolume, 45000);
    EXPECT_EQ(read.betUnits, " $ 2.00");
    store.writeSetting("parameters", "Bet Units", " $ 5.00");
    // The write is lost without an error, and reading it straight back gives empty text.
    EXPECT_EQ(store.readSetting("parameters", "Bet Units"), "");
}

}  // namespace
}  // namespace rollwell
