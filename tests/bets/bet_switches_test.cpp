/*
 * Checks the four table switches and how they decide which bets stand off. Each setter flips its
 * TableState flag and rewrites one status line. The odds switch turns itself back off after one
 * roll. Place and buy switches leave bets unpaid, yet those bets still lose or carry commission.
 * betOffNextRoll and humanChipsOff are checked against table kind, come-out state and switches,
 * all on the BetsTest fixture with the human in seat 0 and a $2 unit.
 */
#include "bets/bet_switches.h"

#include <array>
#include <vector>

#include "bets/bet_chips.h"
#include "bets/odds_sizing.h"
#include "bets_fixture.h"

namespace rollwell {
namespace {

using BetSwitches = BetsTest;

// Each switch is set on, then off, checking its flag through a member pointer and the status line
// it owns by index: 0 place, 1 odds, 2 no bets, 3 buy.
TEST_F(BetSwitches, EachSwitchWritesItsStatusLine) {
    struct Case {
        void (*set)(TableState&, bool);
        // Pointer to the TableState member the setter flips, read back with table.*flag.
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
    // A $10 pass line, then a 6 sets the point so the right odds row for that point can be opened.
    placeAmount(Family::passCome, 0, 10);
    rollTotal(6);
    panel.rightWay = true;
    openRightOddsRow(table, panel, 2);
    clickOddsAmount(table, panel);
    // Set after the odds are down, so only the next roll is affected.
    setOddsOffThisRoll(table, true);

    // Making the point pays the $10 pass line even money while the odds stay on their slot unpaid;
    // after that roll the switch is off again and the table is back on the come-out.
    rollTotal(6);
    EXPECT_EQ(result(), dollars(10));  // the pass line only
    EXPECT_EQ(bet(slot::rightOdds + 2), dollars(10));
    EXPECT_FALSE(table.oddsOffThisRoll);
    EXPECT_EQ(table.statusLines[1], "Free Odds Are On");
    EXPECT_TRUE(table.comeOut);
}

TEST_F(BetSwitches, PlaceBetsOffStandUnpaidYetASevenOutTakesThem) {
    // A 5 sets the point so the $6 place 6 would work unless switched off.
    rollTotal(5);
    placeAmount(Family::place, 2, 6);
    setPlaceBetsOff(table, true);
    // The 6 would pay a working place 6; switched off, it pays nothing.
    rollTotal(6);
    EXPECT_EQ(result(), Money{});
    EXPECT_EQ(table.statusLines[0], "Place Bets Are OFF");
    // The seven-out still takes the $6, written on the loss line indexed by the place 6 slot.
    rollTotal(7);
    EXPECT_EQ(lossLine(slot::place + 2), "Place the 6 - $6.00");
    EXPECT_EQ(result(), dollars(-6));
}

TEST_F(BetSwitches, ABuyBetPlacedWhileBuyBetsAreOffCarriesItsCommissionUnpaid) {
    // Switched off before the $20 buy 6 goes down, so its $1 commission stays due while the bet is
    // off.
    setBuyBetsOff(table, true);
    placeAmount(Family::buy, 2, 20);
    // The 8 sets the point; the 6 after it neither pays the off buy bet nor charges its
    // commission.
    rollTotal(8);
    rollTotal(6);
    EXPECT_EQ(result(), Money{});
    EXPECT_EQ(table.cells.buyCommissionDue[2], "$ 1.00");
    // With buy bets back on, the next roll charges the carried $1.
    setBuyBetsOff(table, false);
    rollTotal(5);
    EXPECT_EQ(result(), dollars(-1));
}

// Each case starts from a table at rest on the come-out or with the point on.
TEST_F(BetSwitches, ABetStandsOffTheNextRollAsTheTableAndTheSwitchesSay) {
    using enum BetKind;
    // One bet on one table kind, the switch applied before asking, and whether betOffNextRoll
    // should say off.
    struct Case {
        const char* what;
        TableKind kind;
        bool comeOut;
        void (*switched)(TableState&);
        BetKind bet;
        bool off;
    };
    // A no-op for cases that keep the table's own defaults.
    const auto none = [](TableState&) {};
    // Read as rules: on a Rollwell come-out place and lay bets stand off while buy and hard ways
    // work, and the no-bets switch puts lays to work; on a casino come-out buy, hard ways and odds
    // stand off while lays and field work, and the bets-working switch brings place and hard ways
    // back but leaves odds off.
    const Case cases[] = {
        {"place on a Rollwell come-out", TableKind::rollwell, true, none, place6, true},
        {"buy on a Rollwell come-out", TableKind::rollwell, true, none, buy6, false},
        {"hard way on a Rollwell come-out", TableKind::rollwell, true, none, hard6, false},
        {"place on the point", TableKind::rollwell, false, none, place6, false},
        {"place switched off", TableKind::rollwell, false, [](TableState& t) { setPlaceBetsOff(t, true); }, place6,
         true},
        {"buy switched off", TableKind::rollwell, false, [](TableState& t) { setBuyBetsOff(t, true); }, buy10, true},
        {"odds off this roll", TableKind::rollwell, false, [](TableState& t) { setOddsOffThisRoll(t, true); }, odds8,
         true},
        {"lay on a Rollwell come-out", TableKind::rollwell, true, none, lay4, true},
        {"lay on a come-out with the no bets working", TableKind::rollwell, true,
         [](TableState& t) { setNoBetsWorkOnComeOut(t, true); }, lay4, false},
        {"buy on a casino come-out", TableKind::casino, true, none, buy6, true},
        {"hard way on a casino come-out", TableKind::casino, true, none, hard8, true},
        {"odds on a casino come-out", TableKind::casino, true, none, odds5, true},
        {"lay on a casino come-out", TableKind::casino, true, none, lay4, false},
        {"place working on a casino come-out", TableKind::casino, true,
         [](TableState& t) { setBetsWorkOnComeOut(t, true); }, place6, false},
        {"hard way working on a casino come-out", TableKind::casino, true,
         [](TableState& t) { setBetsWorkOnComeOut(t, true); }, hard4, false},
        {"odds with the working switch on", TableKind::casino, true,
         [](TableState& t) { setBetsWorkOnComeOut(t, true); }, odds5, true},
        {"field on a casino come-out", TableKind::casino, true, none, field, false},
    };
    for (const Case& c : cases) {
        // Reseats for every case so no switch or point carries over from the last one.
        seatHuman(0);
        table.rules = tableRulesOf(c.kind);
        // A 6 on the come-out sets the point for the point-on cases.
        if (!c.comeOut) rollTotal(6);
        c.switched(table);
        EXPECT_EQ(betOffNextRoll(table, c.bet), c.off) << c.what;
    }
}

// The chips that get an OFF button: only the human's bets that stand off.
TEST_F(BetSwitches, TheHumansChipsOffAreThoseOfTheBetsOff) {
    table.rules = casinoTable();
    placeAmount(Family::passCome, 0, 10);
    placeAmount(Family::place, 2, 6);
    placeAmount(Family::proposition, 5, 5);  // hard 6
    // Collects the chip ids that humanChipsOff marks true.
    const auto offChips = [this] {
        std::vector<int> ids;
        const std::array<bool, chipCount> off = humanChipsOff(table);
        for (int id = 0; id < chipCount; ++id)
            if (off[static_cast<std::size_t>(id)]) ids.push_back(id);
        return ids;
    };
    // On a casino come-out the pass line works but the place 6 and hard 6 chips are off; with bets
    // working on the come-out, no chip is off.
    EXPECT_EQ(offChips(), (std::vector<int>{slot::place + 2, slot::hard6}));
    setBetsWorkOnComeOut(table, true);
    EXPECT_EQ(offChips(), std::vector<int>{});
}

}  // namespace
}  // namespace rollwell
