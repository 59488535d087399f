#include "bets/bet_switches.h"

#include "bets/odds_sizing.h"
#include "bets_fixture.h"

namespace rollwell {
namespace {

using BetSwitches = BetsTest;

TEST_F(BetSwitches, EachSwitchWritesItsStatusLine) {
    struct Case {
        void (*set)(TableState&, bool);
        bool TableState::*flag;
        int line;
        const char* checked;
        const char* cleared;
    };
    const Case cases[] = {
        {setPlaceBetsOff, &TableState::placeBetsOff, 0, "Place Bets Are Off", "Place Bets Are On"},
        {setOddsOffThisRoll, &TableState::oddsOffThisRoll, 1, "Free Odds Are Off This Roll", "Free Odds Are On"},
        {setNoBetsWorkOnComeOut, &TableState::noBetsWorkOnComeOut, 2, "The \"No\" Bets Play On The Come Out Roll",
         "The \"No\" Bets Do Not Play On The Come Out Roll"},
        {setBuyBetsOff, &TableState::buyBetsOff, 3, "Buy Bets Are Off", "Buy Bets Are On"},
    };
    for (const Case& c : cases) {
        c.set(table, true);
        EXPECT_TRUE(table.*c.flag);
        EXPECT_EQ(table.statusLines[c.line], c.checked);
        c.set(table, false);
        EXPECT_FALSE(table.*c.flag);
        EXPECT_EQ(table.statusLines[c.line], c.cleared);
    }
}

TEST_F(BetSwitches, OddsOffLeaveTheOddsOnThePointUnpaidForOneRoll) {
    placeAmount(Family::passCome, 0, 10);
    rollTotal(6);
    panel.rightWay = true;
    openRightOddsRow(table, panel, 2);
    clickOddsAmount(table, panel);
    setOddsOffThisRoll(table, true);

    rollTotal(6);
    EXPECT_EQ(result(), dollars(10));  // the pass line only
    EXPECT_EQ(bet(slot::rightOdds + 2), dollars(10));
    EXPECT_FALSE(table.oddsOffThisRoll);
    EXPECT_EQ(table.statusLines[1], "Free Odds Are On");
    EXPECT_TRUE(table.comeOut);
}

TEST_F(BetSwitches, PlaceBetsOffStandUnpaidYetASevenOutTakesThem) {
    rollTotal(5);
    placeAmount(Family::place, 2, 6);
    setPlaceBetsOff(table, true);
    rollTotal(6);
    EXPECT_EQ(result(), Money{});
    EXPECT_EQ(table.statusLines[0], "Place Bets Are OFF");
    rollTotal(7);
    EXPECT_EQ(lossLine(slot::place + 2), "Place the 6 - $6.00");
    EXPECT_EQ(result(), dollars(-6));
}

TEST_F(BetSwitches, ABuyBetPlacedWhileBuyBetsAreOffCarriesItsCommissionUnpaid) {
    setBuyBetsOff(table, true);
    placeAmount(Family::buy, 2, 20);
    rollTotal(8);
    rollTotal(6);
    EXPECT_EQ(result(), Money{});
    EXPECT_EQ(table.cells.buyCommissionDue[2], "$ 1.00");
    setBuyBetsOff(table, false);
    rollTotal(5);
    EXPECT_EQ(result(), dollars(-1));
}

}  // namespace
}  // namespace rollwell
