// The long-run checks of rollwell-sim: quiet over a long game played by the
// rules, and each rule broken on purpose is reported with its roll, seat,
// expectation and finding.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "support/table_rolls.h"

#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "bets/human_placement.h"
#include "bets/seat_placement.h"
#include "engine/random_source.h"
#include "engine/settlement.h"
#include "players/computer_betting.h"
#include "sim/layout_checks.h"
#include "sim/long_run_check.h"
#include "sim/money_checks.h"
#include "sim/seat_ledger.h"

namespace rollwell::sim {
namespace {

constexpr int human = 0;
// Every check in this file is stamped with roll 17, so each failure must carry 17 whatever rolls
// were actually played.
constexpr std::int64_t rollChecked = 17;

// A table with the human in seat 1, its events booked in a ledger; a case
// table makes a fresh one for each case.
class CheckedTable {
public:
    // Members are initialised in declaration order: random, then the heap table, then the
    // reference to it, then the ledger. The ledger therefore exists before the first roll and
    // books every event from the start.
    CheckedTable() : owned_(std::make_unique<TableState>()), table(*owned_), ledger(table) {
        // random is declared first, so seed 2026 is already in place here and every case gets the
        // same computer bets and dice.
        initTableState(table, random);
        takeSeat(table, human);
    }

    // The human's bet of `dollars` through the amount panel of a family's row.
    void humanBets(Family family, int row, int dollars) {
        BetPanelState panel;
        panel.openFamily = family;
        panel.openRow = row;
        // The amount goes in as the panel's text: 10 becomes "$ 10.00".
        placeChosenAmount(table, panel, "$ " + std::to_string(dollars) + ".00");
    }
    // A computer seat's bet through the seats' placement rule.
    void seatBets(int seat, Family family, int row, int dollars) {
        // The stake is written into the slot familySlot finds for the family and row before
        // placeSeatBet runs for that seat.
        table.seat(seat).bets[*familySlot(table, family, row)] = Money::dollars(dollars);
        placeSeatBet(table, seat, family, row);
    }
    // Plays one roll to the given total and places no further bets during it.
    void rollTotal(int total) { playRollWithBetsPlaced(table, total, [] {}); }

    // Runs the money checks, then the layout checks, into one list. Both are stamped with
    // rollChecked. purse is compared with gameResults, and the other money checks compare the
    // table with the ledger.
    CheckFailures checked(Money purse, Money gameResults) {
        CheckFailures failures;
        checkMoney(table, ledger, purse, gameResults, rollChecked, failures);
        layout.check(table, ledger, rollChecked, failures);
        return failures;
    }
    // The human's purse when every roll result went into it.
    CheckFailures checked() {
        // With purse and game total equal, the purse check cannot fail, so only faults on the
        // table show.
        const Money game = table.seat(human).overallResult;
        return checked(game, game);
    }

    SeededRandom random{2026};

private:
    std::unique_ptr<TableState> owned_;

public:
    TableState& table;
    SeatLedger ledger;
    LayoutCheck layout;
};

// Puts one failure on each line; an empty string means nothing failed, which each case asserts
// before it breaks anything.
std::string listed(const CheckFailures& failures) {
    std::ostringstream out;
    for (const CheckFailure& f : failures) out << f << '\n';
    return out.str();
}

TEST(CheckFailureReport, NamesTheRollTheSeatAndWhatWasExpectedAndFound) {
    std::ostringstream out;
    out << CheckFailure{1234, seatOfNumber(3), "money on the table against the sum of its bets", "$25", "$15"};
    EXPECT_EQ(out.str(), "check failed: roll 1234 seat 3: money on the table against the sum of its bets: "
                         "expected $25, found $15");
    out.str("");
    // With noSeat the report leaves out the seat part, as the second expected text shows.
    out << CheckFailure{99, noSeat, "resident memory grew after the warm-up", "at most 10 KiB", "12 KiB"};
    EXPECT_EQ(out.str(), "check failed: roll 99: resident memory grew after the warm-up: expected at most 10 KiB, "
                         "found 12 KiB");
}

// The game's own recorder and every check over a long game: the computers
// bet as in the game and the human keeps line, don't, odds-free number and
// centre bets up, so come bets travel with don't come bets again and again.
TEST(LongRunChecks, StayQuietOverALongGamePlayedByTheRules) {
    CheckedTable t;
    TableState& table = t.table;
    SeededRandom& random = t.random;
    // Checked over 3000 rolls, which is inside the memory warm-up, so the summary must say memory
    // was not judged.
    LongRunCheck check(table, 3000);
    ComputerBetting computers;
    std::ostringstream failures;
    for (std::int64_t roll = 1; roll <= 3000; ++roll) {
        // Standing bets are put back only once their slot is empty, so line and number bets ride
        // on while the field and proposition bets go down every roll.
        if (table.seat(human).bets[slot::comeBox].isZero()) t.humanBets(Family::passCome, 0, 10);
        // On the come-out the don't bet goes to don't pass, otherwise to don't come, so the human
        // keeps a don't bet going alongside the come bet.
        if (table.seat(human).bets[table.comeOut ? slot::dontPass : slot::dontCome].isZero())
            t.humanBets(Family::dontPassCome, 0, 10);
        if (table.seat(human).bets[slot::place + 2].isZero()) t.humanBets(Family::place, 2, 12);
        t.humanBets(Family::field, 0, 5);
        t.humanBets(Family::proposition, 3, 5);
        // The roll's steps run in the game's order, and the check reads the table only after
        // finishRoll.
        beginRoll(table);
        placeComputerBets(table, computers, random);
        const int d1 = random.pickRandom(6);
        const int d2 = random.pickRandom(6);
        throwDice(table, d1, d2);
        diceCameToRest(table);
        settleRoll(table);
        callTheRoll(table);
        finishRoll(table);
        // Stops at the first roll that fails and prints its report, since later rolls would only
        // repeat it.
        ASSERT_TRUE(check.afterRoll(roll, failures)) << failures.str();
    }
    EXPECT_TRUE(check.finish(3000, failures)) << failures.str();
    std::ostringstream summary;
    check.printSummary(summary);
    EXPECT_NE(summary.str().find("resident memory not judged: 3000 rolls are within the warm-up of 10000"),
              std::string::npos)
        << summary.str();
    EXPECT_NE(summary.str().find("check passed"), std::string::npos);
}

// One money fault. breakIt spoils the table or the purse, seat and what name the failure to look
// for, and expectedAndFound gives the two amounts it must report.
struct MoneyFault {
    const char* name;
    std::function<void(TableState&, Money& purse)> breakIt;
    int seat;
    const char* what;
    // The expected and found amounts from the table as it was before the fault.
    std::function<std::pair<Money, Money>(const TableState&)> expectedAndFound;
};

TEST(LongRunChecks, ReportEachWayMoneyGoesAstray) {
    const Money five = Money::dollars(5);
    // The first two faults make the same change, because one unbooked $5 trips both the
    // roll-result check and the decided-bets check; each case looks for its own failure among all
    // those reported.
    const MoneyFault faults[] = {
        {"an overall result moved without a roll result",
         [&](TableState& t, Money&) { t.seat(2).overallResult += five; },
         2, "overall result against the sum of its roll results",
         [&](const TableState& t) { return std::pair{t.seat(2).overallResult, t.seat(2).overallResult + five}; }},
        {"a win paid that no decided bet gave", [&](TableState& t, Money&) { t.seat(2).overallResult += five; }, 2,
         "overall result against its decided bets less commissions",
         [&](const TableState& t) { return std::pair{t.seat(2).overallResult, t.seat(2).overallResult + five}; }},
        {"a commission charged and never booked",
         [&](TableState& t, Money&) { t.listeners.commissionCharged(1, slot::buy + 1, Money::dollars(1)); }, 1,
         "overall result against its decided bets less commissions",
         [&](const TableState& t) {
             // A $1 commission is announced to listeners but never taken from the seat, so the
             // ledger expects a result $1 lower than the table shows.
             return std::pair{t.seat(1).overallResult - Money::dollars(1), t.seat(1).overallResult};
         }},
        {"a bet put down and not counted", [&](TableState& t, Money&) { t.seat(3).bets[slot::field] += five; }, 3,
         "money on the table against the sum of its bets",
         [&](const TableState& t) { return std::pair{t.seat(3).moneyOnTable + five, t.seat(3).moneyOnTable}; }},
        {"a bet counted twice", [&](TableState& t, Money&) { t.seat(1).moneyOnTable += five; }, 1,
         "money on the table against the sum of its bets",
         [&](const TableState& t) { return std::pair{t.seat(1).moneyOnTable, t.seat(1).moneyOnTable + five}; }},
        {"the human's figure left behind",
         [&](TableState& t, Money&) { t.cells.statsInfo[3].setDollars(t.seat(human).moneyOnTable + five); }, human,
         "\"Money On the Table\" shown against the sum of its bets",
         [&](const TableState& t) { return std::pair{t.seat(human).moneyOnTable, t.seat(human).moneyOnTable + five}; }},
        {"a purse that missed a roll", [&](TableState&, Money& purse) { purse -= five; }, human,
         "purse against the sum of the game results",
         [&](const TableState& t) {
             // Expected is the game total, and found is the purse, $5 short of it.
             return std::pair{t.seat(human).overallResult, t.seat(human).overallResult - five};
         }},
    };
    // Each fault runs on a fresh table, so one case's damage never reaches the next.
    for (const MoneyFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        CheckedTable t;
        TableState& table = t.table;
        ComputerBetting computers;
        // A $10 pass bet and then rolls of 8 and 4 leave bets standing on the table before any
        // fault is made.
        t.humanBets(Family::passCome, 0, 10);
        playRollWithBetsPlaced(table, 8, [&] { placeComputerBets(table, computers, t.random); });
        playRollWithBetsPlaced(table, 4, [&] { placeComputerBets(table, computers, t.random); });
        // The untouched table must check clean, so any failure below comes from the fault.
        ASSERT_EQ(listed(t.checked()), "");

        // The amounts are read before breakIt, because the fault changes the figures they are
        // built from.
        const auto [expected, found] = fault.expectedAndFound(table);
        Money purse = table.seat(human).overallResult;
        fault.breakIt(table, purse);
        // The game total passed in is the table's overall result after the fault, so only the
        // purse case makes purse and total differ.
        const CheckFailures failures = t.checked(purse, table.seat(human).overallResult);
        // Other failures may come along with it; only the one whose what matches the fault is
        // judged.
        const auto hit = std::find_if(failures.begin(), failures.end(),
                                      [&](const CheckFailure& f) { return f.what == fault.what; });
        ASSERT_NE(hit, failures.end()) << listed(failures);
        EXPECT_EQ(hit->roll, rollChecked);
        EXPECT_EQ(hit->seat, fault.seat);
        EXPECT_EQ(hit->expected, expected.dollarText());
        EXPECT_EQ(hit->found, found.dollarText());
    }
}

struct LayoutFault {
    const char* name;
    std::function<void(TableState&)> breakIt;
    int seat;
    // The first failure; a win shows two piles, so two fail.
    const char* what;
    const char* expected;
    const char* found;
    // Defaults to one; the win-marker case expects two, and only the first is compared.
    std::size_t failureCount = 1;
};

// After a come-out 7: seat 4 lost a field bet of $5 and seat 2 won an any
// seven bet of $5 (paid $20).
TEST(LongRunChecks, ReportEveryChipAndMarkerShownWithoutItsBet) {
    const Point somewhere{300, 500};
    const LayoutFault faults[] = {
        {"a place marker where no place bet is",
         [&](TableState& t) { t.layout.showChip(1, somewhere, ChipKind::placeMarker, slot::place + 1); }, 1,
         "place marker 9 shown", "a bet on slot 9", "$0"},
        {"a place marker on a buy bet",
         [&](TableState& t) {
             // The buy bet is also counted in money on the table, so the only thing wrong is the
             // marker's kind.
             t.seat(1).bets[slot::buy + 1] = Money::dollars(20);
             t.seat(1).moneyOnTable += Money::dollars(20);
             t.layout.showChip(1, somewhere, ChipKind::placeMarker, slot::buy + 1);
         },
         1, "place marker 15 shown", "buy marker", "place marker"},
        {"an odds chip where only a come bet moved",
         [&](TableState& t) {
             // A travelled come bet is booked and counted, so only the odds chip shown beside it
             // lacks a bet.
             t.seat(2).travelled[travelledPass(2)] = Money::dollars(10);
             t.seat(2).moneyOnTable += Money::dollars(10);
             t.layout.showChip(2, somewhere, ChipKind::oddsChip, slot::rightOdds + 2);
         },
         2, "odds chip 4 shown", "a bet on slot 4", "$0"},
        {"a come bet's chip on a number it never reached",
         [&](TableState& t) { t.layout.showChip(4, somewhere, ChipKind::seatChip, slot::rightOdds + 5); }, 4,
         "seat chip 7 shown", "a bet on travelled line bet 6", "$0"},
        {"a lay marker after its lay bet was won",
         [&](TableState& t) { t.layout.showChip(human, somewhere, ChipKind::layMarker, slot::lay); }, human,
         "lay marker 42 shown", "a bet on slot 42", "$0"},
        {"a spare chip shown", [&](TableState& t) { t.layout.showChip(5, somewhere, ChipKind::seatChip, 49); }, 5,
         "seat chip 49 shown", "no chip", "seat chip"},
        {"the come box chip with no come bet",
         [&](TableState& t) { t.layout.showChip(human, somewhere, ChipKind::seatChip, slot::comeBox); }, human,
         "seat chip 1 shown", "a bet on slot 1", "$0"},
        {"winnings pushed to a seat that lost", [&](TableState& t) { t.layout.showWinMarkers(3); }, 3,
         "primary marker 4 shown", "the seat ahead at this roll", "won $0, lost $5, commission $0", 2},
        {"a loss pile for a seat that won", [&](TableState& t) { t.layout.showLossMarkers(1, 1); }, 1,
         "primary marker 8 shown", "a stake lost or a commission paid at this roll", "won $20, lost $0, commission $0"},
        {"a second loss pile after a small loss", [&](TableState& t) { t.layout.showLossMarkers(3, 2); }, 3,
         "alternate marker 11 shown", "a loss of more than $10 at this roll", "won $0, lost $5, commission $0"},
    };
    for (const LayoutFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        CheckedTable t;
        // Seat indices 3 and 1 here are the seats the comment above calls 4 and 2; the fault rows
        // use the indices.
        playRollWithBetsPlaced(t.table, 7, [&] {
            t.seatBets(3, Family::field, 0, 5);
            t.seatBets(1, Family::proposition, 0, 5);
        });
        ASSERT_EQ(listed(t.checked()), "");

        fault.breakIt(t.table);
        const CheckFailures failures = t.checked();
        // The count must match exactly, so a fault may trip no check beyond the ones its case
        // names.
        ASSERT_EQ(failures.size(), fault.failureCount) << listed(failures);
        const CheckFailure& f = failures.front();
        EXPECT_EQ(f.roll, rollChecked);
        EXPECT_EQ(f.seat, fault.seat);
        EXPECT_EQ(f.what, fault.what);
        EXPECT_EQ(f.expected, fault.expected);
        EXPECT_EQ(f.found, fault.found);
    }
}

// With a come bet and a don't come bet up, only the don't come chip moves:
// the come chip stays in the box, past the point made and the come-out rolls
// after it, until a come bet takes the box again.
TEST(LongRunChecks, AcceptTheComeChipLeftInTheBoxUntilAComeBetTakesItAgain) {
    CheckedTable t;
    // A reference to the human's come-box chip, read again after each roll to see whether it is
    // shown.
    const ChipPicture& comeChip = t.table.layout.chip(human, slot::comeBox);
    // A 5 on the come-out sets the point, so the two bets that follow are a come bet and a don't
    // come bet.
    t.rollTotal(5);
    t.humanBets(Family::passCome, 0, 10);
    t.humanBets(Family::dontPassCome, 0, 10);
    // After the 9 the come box holds no bet yet its chip is still shown, and the check must accept
    // that.
    t.rollTotal(9);
    ASSERT_TRUE(comeChip.shown);
    ASSERT_TRUE(t.table.seat(human).bets[slot::comeBox].isZero());
    EXPECT_EQ(listed(t.checked()), "");

    t.rollTotal(5);  // the point is made
    t.rollTotal(3);  // a come-out roll
    ASSERT_TRUE(comeChip.shown);
    EXPECT_EQ(listed(t.checked()), "");

    t.rollTotal(6);  // the next point
    t.humanBets(Family::passCome, 0, 10);
    t.rollTotal(8);  // the come bet moves alone and takes its chip along
    ASSERT_FALSE(comeChip.shown);
    EXPECT_EQ(listed(t.checked()), "");

    // Now that a come bet has taken the box and left it, a chip shown there by hand with no bet
    // behind it must be reported, and only once.
    t.table.layout.showChip(human, {310, 562}, ChipKind::seatChip, slot::comeBox);
    const CheckFailures failures = t.checked();
    ASSERT_EQ(failures.size(), 1u) << listed(failures);
    EXPECT_EQ(failures.front().what, "seat chip 1 shown");
}

}  // namespace
}  // namespace rollwell::sim
