/*
 * Checks chooseTable, which either changes the table's rules at once or marks the chosen table as
 * waiting, then stores the choice and has the dealer announce it. playWaitingTable plays a waiting
 * table at the next game, and playStoredTable sets up the table and odds at start-up from the
 * store. Each call gets a TableChoiceParts built from the fixture's table and panel together with
 * the test's choice, store and dealer log.
 */
#include "bets/table_choice.h"

#include <optional>
#include <string>
#include <vector>

#include "bets/bet_switches.h"
#include "bets_fixture.h"
#include "support/dealer_log.h"
#include "support/memory_settings_store.h"

namespace rollwell {
namespace {

using testing::DealerLog;

class TableChoiceTest : public BetsTest {
protected:
    TableChoice choice;
    MemorySettingsStore store;
    DealerLog dealer;

    TableChoiceParts parts() { return {table, panel, choice, store, dealer}; }
    std::string stored(const char* key) const { return store.readSetting("parameters", key); }
    // When one line is spoken, the log holds a "stop 7" entry and then the words on slot 7 with no
    // wait.
    std::vector<std::string> dealerSaid(const std::string& words) const {
        return {"stop 7", "slot 7 wait 0: " + words};
    }
};

TEST_F(TableChoiceTest, ATableChangesAtOnceOnlyWithNoBetDownAndNoRollUnderWay) {
    using enum TableKind;
    using enum TableChoiceOutcome;
    struct Case {
        const char* what;
        TableKind playing;
        std::optional<TableKind> waiting;
        bool betDown;
        bool rolling;
        TableKind chosen;
        TableChoiceOutcome outcome;
        TableKind playedAfter;
        std::optional<TableKind> waitingAfter;
        const char* words;  // nothing said: empty
        const char* storedOdds;  // not stored: empty
    };
    // With no bet down and no roll under way, the rules change now and the new table's odds are
    // stored ("345" for the casino, "2" for Rollwell). A bet down or a roll under way leaves the
    // rules alone and makes the chosen table wait. Choosing the table in play is unchanged and
    // silent, unless another table waits, in which case that wait is dropped.
    const Case cases[] = {
        {"nothing down", rollwell, {}, false, false, casino, changedNow, casino, {},
         "We are playing the casino table now.", "345"},
        {"back from the casino", casino, {}, false, false, rollwell, changedNow, rollwell, {},
         "We are playing the Rollwell table now.", "2"},
        {"a place bet down", rollwell, {}, true, false, casino, waitsForNextGame, rollwell, casino,
         "The casino table starts with the next game.", ""},
        {"the dice rolling", casino, {}, false, true, rollwell, waitsForNextGame, casino, rollwell,
         "The Rollwell table starts with the next game.", ""},
        {"the table in play", rollwell, {}, false, false, rollwell, unchanged, rollwell, {}, "", ""},
        {"the table in play while another waits", rollwell, casino, true, false, rollwell, waitDropped, rollwell, {},
         "We stay at the Rollwell table.", ""},
    };
    for (const Case& c : cases) {
        seatHuman(0);
        // A fresh store and log for each case, so a value saved by one case cannot leak into the
        // next.
        store = {};
        dealer.log.clear();
        changeTable(table, panel, c.playing);
        choice.waiting = c.waiting;
        // $6 on place row 2 stands for a bet down.
        if (c.betDown) placeAmount(Family::place, 2, 6);
        table.rollInProgress = c.rolling;

        EXPECT_EQ(chooseTable(parts(), c.chosen), c.outcome) << c.what;

        EXPECT_EQ(table.rules, tableRulesOf(c.playedAfter)) << c.what;
        EXPECT_EQ(choice.waiting, c.waitingAfter) << c.what;
        // The Table setting takes the chosen name in every case, even when the change waits or
        // nothing changes.
        EXPECT_EQ(stored("Table"), c.chosen == casino ? "Casino" : "Rollwell") << c.what;
        EXPECT_EQ(stored("Game Odds"), c.storedOdds) << c.what;
        EXPECT_EQ(dealer.log, *c.words ? dealerSaid(c.words) : std::vector<std::string>{}) << c.what;
    }
}

// After the casino table is made to wait, the first playWaitingTable plays it, sets and stores
// odds of x345, and the dealer speaks without the "stop 7" that a choice gives. A second call
// returns false and says nothing, so the wait is used once.
TEST_F(TableChoiceTest, TheTableThatWaitedIsPlayedFromTheNextGameOnce) {
    placeAmount(Family::place, 2, 6);
    ASSERT_EQ(chooseTable(parts(), TableKind::casino), TableChoiceOutcome::waitsForNextGame);
    dealer.log.clear();

    EXPECT_TRUE(playWaitingTable(parts()));
    EXPECT_EQ(table.rules.kind, TableKind::casino);
    EXPECT_EQ(panel.oddsMultiple, OddsMultiple::x345);
    EXPECT_EQ(stored("Game Odds"), "345");
    EXPECT_EQ(dealer.log, std::vector<std::string>{"slot 7 wait 0: We are playing the casino table now."});
    EXPECT_FALSE(playWaitingTable(parts()));
    EXPECT_EQ(dealer.log.size(), 1u);
}

TEST_F(TableChoiceTest, LeavingTheCasinoTurnsTheWorkingSwitchOffAndTheStatusLineSaysSo) {
    changeTable(table, panel, TableKind::casino);
    ASSERT_TRUE(setBetsWorkOnComeOut(table, true));
    ASSERT_EQ(table.statusLines[0], statusText::placeOn);

    chooseTable(parts(), TableKind::rollwell);
    EXPECT_FALSE(table.betsWorkOnComeOut);
    EXPECT_EQ(table.statusLines[0], statusText::placeOffComeOut);
}

TEST_F(TableChoiceTest, TheStartUpPlaysTheStoredTableWithAsMuchOfTheStoredOddsAsItOffers) {
    using enum TableKind;
    using enum OddsMultiple;
    struct Case {
        const char* table;
        const char* odds;
        TableKind kind;
        OddsMultiple multiple;
    };
    // The casino table takes the stored odds, or x1 when none are stored. Any other stored table
    // name, misspelt or empty, gives Rollwell at x2 whatever odds are stored, "10" and "345"
    // included.
    const Case cases[] = {
        {"Casino", "10", casino, x10},   {"Casino", "345", casino, x345}, {"Casino", "", casino, x1},
        {"Rollwell", "10", rollwell, x2}, {"Casin0", "345", rollwell, x2}, {"", "2", rollwell, x2},
    };
    for (const Case& c : cases) {
        seatHuman(0);
        // Set before each case so that start-up is seen turning it off on both tables.
        table.betsWorkOnComeOut = true;
        store.writeSetting("parameters", "Table", c.table);
        store.writeSetting("parameters", "Game Odds", c.odds);

        playStoredTable(table, panel, store);

        EXPECT_EQ(table.rules, tableRulesOf(c.kind)) << c.table << ' ' << c.odds;
        EXPECT_EQ(panel.oddsMultiple, c.multiple) << c.table << ' ' << c.odds;
        EXPECT_FALSE(table.betsWorkOnComeOut);
    }
}

}  // namespace
}  // namespace rollwell
