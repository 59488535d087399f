/*
 * Checks how the bet unit, the game odds and the table kind are read back from the "parameters"
 * settings section, and how they are saved. Each reader falls back to a default for any text it
 * does not recognise: a unit of $2.00, odds of x1 and the Rollwell table. The save tests write a
 * value and read it back through both the raw store and the reader.
 */
#include "bets/stored_bet_choices.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/setting_keys.h"
#include "support/memory_settings_store.h"

namespace rollwell {
namespace {

class StoredBetChoices : public ::testing::Test {
protected:
    // An in-memory store, new for each test; the loops overwrite the same key case by case.
    MemorySettingsStore store;

    void storeUnit(const std::string& text) { store.writeSetting("parameters", "Bet Units", text); }
    void storeOdds(const std::string& text) { store.writeSetting("parameters", "Game Odds", text); }
};

TEST_F(StoredBetChoices, AStoredUnitReadsAsItsListEntryAndAnythingElseAsTwoDollars) {
    struct Case {
        std::string stored;
        const char* unitText;
    };
    // A unit is accepted only when it names an offered amount, whatever leading spaces it has, and
    // it always comes back in the list's form with two leading spaces. $0, $11, $99, negatives,
    // bare numbers and a unit cut by a NUL byte all fall back to $2.00. The 100000-character cases
    // check that long input neither breaks reading nor stops leading spaces being skipped.
    const Case cases[] = {
        {"", "  $ 2.00"},
        {" $ 2.00", "  $ 2.00"},
        {"  $ 5.00", "  $ 5.00"},
        {"  $ 50.00", "  $ 50.00"},
        {"$  20.00", "  $ 20.00"},  // the buy list's text names an offered unit too
        {"x", "  $ 2.00"},
        {"3x", "  $ 2.00"},
        {"$ 99.00", "  $ 2.00"},  // no such unit
        {"  $ 0.00", "  $ 2.00"},
        {"  $ 11.00", "  $ 2.00"},
        {".00", "  $ 2.00"},
        {"5", "  $ 2.00"},
        {"  $ -5.00", "  $ 2.00"},
        {std::string(100000, '9'), "  $ 2.00"},
        {std::string(100000, ' ') + "  $ 5.00", "  $ 5.00"},
        {std::string("  $ 5\0.00", 10), "  $ 2.00"},
    };
    for (const Case& c : cases) {
        storeUnit(c.stored);
        // Only the first 40 characters go into a failure message, so the long cases stay readable.
        EXPECT_EQ(storedUnitText(store), c.unitText) << '"' << c.stored.substr(0, 40) << '"';
    }
}

TEST_F(StoredBetChoices, TheStoredGameOddsReadAsAMultipleAndAnythingElseAsOne) {
    struct Case {
        std::string stored;
        OddsMultiple multiple;
    };
    using enum OddsMultiple;
    // A trailing x is allowed and leading spaces are skipped, so "2x" and " 2" read as x2. "3",
    // "0", "-2", "1.4" and a 100000-digit number are not offered multiples and read as x1.
    const Case cases[] = {
        {"", x1},
        {"1", x1},
        {"2", x2},
        {"2x", x2},
        {" 2", x2},
        {"x", x1},
        {"3x", x1},
        {"3", x1},
        {"0", x1},
        {"-2", x1},
        {"$ 99.00", x1},
        {"1.4", x1},
        {std::string(100000, '2'), x1},
        {std::string(100000, ' ') + "2", x2},
    };
    for (const Case& c : cases) {
        storeOdds(c.stored);
        EXPECT_EQ(storedOddsMultiple(store), c.multiple) << '"' << c.stored.substr(0, 40) << '"';
    }
}

TEST_F(StoredBetChoices, OnlyCasinoReadsAsTheCasinoTable) {
    struct Case {
        std::string stored;
        TableKind kind;
    };
    using enum TableKind;
    // Only the exact text "Casino" picks the casino table; other case, a space on either side,
    // trailing words or a NUL byte all give Rollwell.
    const Case cases[] = {
        {"", rollwell},
        {"Casino", casino},
        {"Rollwell", rollwell},
        {"casino", rollwell},
        {"CASINO", rollwell},
        {" Casino", rollwell},
        {"Casino ", rollwell},
        {"Casino table", rollwell},
        {"1", rollwell},
        {std::string("Casino\0", 7), rollwell},
        {std::string(100000, 'C'), rollwell},
    };
    for (const Case& c : cases) {
        store.writeSetting("parameters", "Table", c.stored);
        EXPECT_EQ(storedTableKind(store), c.kind) << '"' << c.stored.substr(0, 40) << '"';
    }
}

TEST_F(StoredBetChoices, TheTableIsSavedByItsName) {
    // Each kind is saved under its capitalised name and read back as the same kind.
    saveTableKind(store, TableKind::casino);
    EXPECT_EQ(store.readSetting("parameters", "Table"), "Casino");
    EXPECT_EQ(storedTableKind(store), TableKind::casino);
    saveTableKind(store, TableKind::rollwell);
    EXPECT_EQ(store.readSetting("parameters", "Table"), "Rollwell");
    EXPECT_EQ(storedTableKind(store), TableKind::rollwell);
}

TEST_F(StoredBetChoices, TheUnitIsSavedAsItsTextAndTheOddsAsTheirNumber) {
    // The unit keeps its leading spaces when saved; the odds are saved as their digits, so x345
    // becomes "345" and reads back as x345.
    saveUnitText(store, "  $ 25.00");
    saveGameOdds(store, OddsMultiple::x2);
    EXPECT_EQ(store.readSetting("parameters", "Bet Units"), "  $ 25.00");
    EXPECT_EQ(store.readSetting("parameters", "Game Odds"), "2");
    EXPECT_EQ(storedUnitText(store), "  $ 25.00");
    EXPECT_EQ(storedOddsMultiple(store), OddsMultiple::x2);
    saveGameOdds(store, OddsMultiple::x345);
    EXPECT_EQ(store.readSetting("parameters", "Game Odds"), "345");
    EXPECT_EQ(storedOddsMultiple(store), OddsMultiple::x345);
}

}  // namespace
}  // namespace rollwell
