/*
 * Checks roll settlement: each seat's wins and losses, the human's result sentence, the result
 * lines and their order, buy and lay commissions, the seven-out sweep, money on the table, layout
 * markers and listener events. Most tests place bets through fixture helpers, play one total with
 * rollTotal, and then read seat records, cells and lines. shownMarkers turns the layout's primary
 * and alternate markers into a set of pairs, so that a whole display compares in one expectation.
 * The last test plays the same rolls on a table that writes no result lines and expects the same
 * money.
 */
#include "engine/settlement.h"

#include <memory>
#include <set>
#include <utility>

#include "support/table_events_ignored.h"
#include "table_fixture.h"

namespace rollwell::engine_tests {
namespace {

using Settlement = TableTest;

// Sorted by primary and then index through the defaulted <=>, which std::set needs for ordering.
struct Marker {
    bool primary;
    int index;
    auto operator<=>(const Marker&) const = default;
};

std::set<Marker> shownMarkers(const TableLayout& layout) {
    std::set<Marker> shown;
    // Markers are indexed 1 to 12 on both rows.
    for (int i = 1; i <= 12; ++i) {
        if (layout.primaryMarker(i).shown) shown.insert({true, i});
        if (layout.alternateMarker(i).shown) shown.insert({false, i});
    }
    return shown;
}

TEST_F(Settlement, HumanSentenceSaysDollarOnlyForExactlyOne) {
    struct Case {
        Money fieldStake;
        int total;
        const char* sentence;
    };
    // The field pays even money on 3 and double on 2, and a 7 loses it; a result below one dollar,
    // won or lost, gives no sentence, while 1.5 is written as it is.
    const Case cases[] = {
        {dollars(1), 3, "You won 1 dollar on that roll."},
        {dollars(1), 7, "You lost 1 dollar on that roll."},
        {dollars(1), 2, "You won 2 dollars on that roll."},
        {money(1.5), 5, "You lost 1.5 dollars on that roll."},
        {money(0.5), 3, ""},
        {money(0.5), 7, ""},
        {Money{}, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.fieldStake.plainText() << " on the field, total " << c.total);
        resetTable();
        bet(slot::field) = c.fieldStake;
        rollTotal(c.total);
        EXPECT_EQ(rollResultText(table), c.sentence);
    }
}

TEST_F(Settlement, ResultsAccumulateOverRollsAndTheSentenceStartsEmptyEachRoll) {
    bet(slot::field) = dollars(5);
    rollTotal(3);
    // result() is the human's result for this roll; overallResult adds the rolls up.
    EXPECT_EQ(result(), dollars(5));
    EXPECT_EQ(table.seat(human).overallResult, dollars(5));

    bet(slot::field) = dollars(10);
    rollTotal(7);
    EXPECT_EQ(result(), dollars(-10));
    // 5 won and then 10 lost leaves -5 overall.
    EXPECT_EQ(table.seat(human).overallResult, dollars(-5));
    EXPECT_EQ(table.seat(human).previousOverall, dollars(-5));

    // The field bet was lost and not put up again, so this roll settles nothing: the result, the
    // sentence and the roll's row are all zero.
    rollTotal(7);
    EXPECT_EQ(result(), Money{});
    EXPECT_EQ(rollResultText(table), "");
    EXPECT_EQ(table.seat(human).rows[1].won, Money{});
    EXPECT_EQ(table.seat(human).rows[1].lost, Money{});
}

TEST_F(Settlement, TheSentenceAndMoneyLabelAreTheHumansWhereverTheHumanSits) {
    // The human sits at seat 3 while seat 0 also bets, so the sentence and the money label must
    // follow seat 3.
    takeSeat(table, 3);
    bet(slot::field, 0) = dollars(10);
    bet(slot::place + 1, 0) = dollars(30);
    bet(slot::big6, 3) = dollars(5);
    bet(slot::place, 3) = dollars(10);

    rollTotal(3);

    EXPECT_EQ(won(0), dollars(10));
    EXPECT_EQ(lost(3), dollars(5));
    // Seat 3's big six loses 5 on the 3 and its place bet stays up, so its money on the table
    // reads $10.
    EXPECT_EQ(rollResultText(table), "You lost 5 dollars on that roll.");
    EXPECT_EQ(table.cells.statsInfo[3], "$10");
    // Seat 0's win shows both markers at 1; seat 3's loss shows alternate marker 8.
    EXPECT_EQ(shownMarkers(table.layout), (std::set<Marker>{{true, 1}, {false, 1}, {false, 8}}));
}

TEST_F(Settlement, BuyCommissionIsChargedOnceThenReadsPaid) {
    rollTotal(5);
    placeBuy(0, dollars(20), dollars(1));
    placeBuy(5, dollars(150), dollars(8));

    rollTotal(8);
    EXPECT_EQ(lossLine(48), "Buy Commissions --- $9");
    EXPECT_EQ(lost(), dollars(9));
    EXPECT_EQ(table.seat(human).buyCommission, dollars(9));
    EXPECT_EQ(table.cells.buyCommissionDue[0], "Paid");
    EXPECT_EQ(table.cells.buyCommissionDue[5], "Paid");

    rollTotal(9);
    // A commission already paid is not charged again.
    EXPECT_EQ(lossLine(48), "");
    EXPECT_EQ(lost(), Money{});
    EXPECT_EQ(table.cells.buyCommissionDue[0], "Paid");

    rollTotal(4);
    // The 4 pays 40 on the 20 buy, and that buy's commission cell is emptied while the 10's still
    // reads Paid.
    EXPECT_EQ(won(), dollars(40));
    EXPECT_EQ(lost(), Money{});
    EXPECT_EQ(table.cells.buyCommissionDue[0], "");
    EXPECT_EQ(table.cells.buyCommissionDue[5], "Paid");
}

// The cells only show the human's commissions and lay wins: what is charged
// and paid is the seat's own record, whatever a cell's text says.
TEST_F(Settlement, CommissionsAndLayWinsComeFromTheSeatsRecordsNotTheCells) {
    rollTotal(5);
    placeBuy(0, dollars(20), dollars(1));
    placeLay(2, dollars(20), dollars(24), dollars(1));
    // The cells are given other amounts to show that charging and paying do not read them.
    table.cells.buyCommissionDue[0] = "$ 9.00";
    table.cells.layCommissionDue[2] = "$ 9.00";
    table.cells.layWin[2] = "$ 99.00";

    rollTotal(8);
    EXPECT_EQ(table.seat(human).buyCommission, dollars(1));
    EXPECT_EQ(table.seat(human).commissionThisRoll, Money{}); // swept into the roll's losses
    // The buy and the lay each charge their own 1, not the 9 the cells show.
    EXPECT_EQ(lost(), dollars(2));

    rollTotal(7);
    // The seven pays the lay its recorded 20, not the 99 in the cell.
    EXPECT_EQ(won(), dollars(20));
}

TEST_F(Settlement, ComputerBuyCommissionIsChargedOnTheRollItWasPlaced) {
    rollTotal(5);
    rollAfterBets(8, [&] {
        // Computer seat 1 buys two numbers, with the commission set per buy index in the seat's
        // own record.
        bet(slot::buy + 1, 1) = dollars(30);
        table.seat(1).computerBuyCommission[1] = dollars(1);
        bet(slot::buy + 4, 1) = dollars(50);
        table.seat(1).computerBuyCommission[4] = dollars(2);
    });
    // Both are charged on the roll the buys went up: 1 + 2 = 3, the seat's whole result.
    EXPECT_EQ(lossLine(48, 1), "Buy Commissions --- $3");
    EXPECT_EQ(lost(1), dollars(3));
    EXPECT_EQ(result(1), dollars(-3));

    rollTotal(9);
    EXPECT_EQ(lossLine(48, 1), "");
    // The 50 buy wins 75 at 3 to 2, and no commission is charged again.
    EXPECT_EQ(won(1), dollars(75));
    EXPECT_EQ(lost(1), Money{});
}

TEST_F(Settlement, LayCommissionWaitsOutTheComeOutUnlessNoBetsPlayThen) {
    struct Case {
        bool noBetsWork;
        bool comeOutRoll;
        bool charged;
    };
    // The commission is held back only on a come-out roll while noBetsWorkOnComeOut is false.
    for (const Case& c : {Case{false, true, false}, Case{true, true, true}, Case{false, false, true}}) {
        SCOPED_TRACE(::testing::Message() << "no bets work " << c.noBetsWork << ", come-out " << c.comeOutRoll);
        resetTable();
        table.noBetsWorkOnComeOut = c.noBetsWork;
        if (!c.comeOutRoll) rollTotal(5);
        placeLay(2, dollars(30), dollars(36), dollars(2));

        // The 9 does not decide this lay, so its bet cell keeps $ 36.00 in every case and only the
        // commission can change.
        rollTotal(9);

        EXPECT_EQ(lost(), c.charged ? dollars(2) : Money{});
        EXPECT_EQ(lossLine(49), c.charged ? "Lay (No bet) Commissions --- $2" : "");
        EXPECT_EQ(table.cells.layCommissionDue[2], c.charged ? "Paid" : "$ 2.00");
        EXPECT_EQ(table.cells.layBetAmount[2], "$ 36.00");
    }
}

TEST_F(Settlement, MarkersShowWhoWonAndWhoLostAndTheBigLosses) {
    struct Case {
        const char* name;
        int seat; // as numbered on the table
        int betUnit;
        int fieldStake;
        int big6Stake; // loses on both totals used
        int total;     // 3 wins the field, 7 loses it
        std::set<Marker> markers;
    };
    // With a unit of 2, a loss of 10 is five units and shows one marker, while 11 adds a second;
    // with a unit of 5 the step lies between 25 and 26. A win shows both rows at the seat's
    // number. Losses show on the primary row for seats 1, 2 and 6 and on the alternate row for
    // seats 3 to 5. A win and a loss that cancel show nothing.
    const Case cases[] = {
        {"seat 1 wins", 1, 2, 5, 0, 3, {{true, 1}, {false, 1}}},
        {"seat 3 wins", 3, 2, 5, 0, 3, {{true, 3}, {false, 3}}},
        {"seat 1 loses five units", 1, 2, 10, 0, 7, {{true, 7}}},
        {"seat 1 loses more than five units", 1, 2, 11, 0, 7, {{true, 7}, {true, 10}}},
        {"seat 2 loses big", 2, 2, 11, 0, 7, {{true, 8}, {true, 11}}},
        {"seat 6 loses big", 6, 2, 11, 0, 7, {{true, 9}, {true, 12}}},
        {"seat 3 loses big", 3, 2, 11, 0, 7, {{false, 7}, {false, 10}}},
        {"seat 4 loses big", 4, 2, 11, 0, 7, {{false, 8}, {false, 11}}},
        {"seat 5 loses", 5, 2, 5, 0, 7, {{false, 9}}},
        {"unit 5, loss of 25", 1, 5, 25, 0, 7, {{true, 7}}},
        {"unit 5, loss of 26", 1, 5, 26, 0, 7, {{true, 7}, {true, 10}}},
        {"won and lost the same", 2, 2, 10, 10, 3, {}},
        {"won more than lost", 2, 2, 10, 5, 3, {{true, 2}, {false, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetTable();
        table.betUnit = c.betUnit;
        bet(slot::field, seatOfNumber(c.seat)) = dollars(c.fieldStake);
        bet(slot::big6, seatOfNumber(c.seat)) = dollars(c.big6Stake);
        rollTotal(c.total);
        EXPECT_EQ(shownMarkers(table.layout), c.markers);
    }
}

TEST_F(Settlement, AChargedCommissionShowsALossPileBesideTheWinPiles) {
    placeBuy(2, dollars(20), dollars(1));
    rollTotal(6);
    // The human's win markers at 1 and the commission's loss marker 7 show together.
    EXPECT_EQ(shownMarkers(table.layout), (std::set<Marker>{{true, 1}, {false, 1}, {true, 7}}));
}

TEST_F(Settlement, ResultsListTheLinesInLineOrder) {
    rollTotal(5);
    placePlace(0, dollars(10));
    bet(slot::field) = dollars(5);
    bet(slot::big6) = dollars(10);
    bet(slot::hard4) = dollars(5);

    rollTotal(4);

    // Winners and losers are listed by line number, not by the order the bets went up: place 4
    // before field, hard 4 before big six.
    EXPECT_EQ(winnersText(table, human),
              "Place the 4 ---- $18.00 (Bet - $10.00)\nField Bet ----- $5.00 (Bet - $5.00)\n");
    EXPECT_EQ(losersText(table, human), "Hard 4 ----- $5.00\nBig Six -- $10.00\n");
    // Seat 1 has no bets, so both fallback texts come back.
    EXPECT_EQ(winnersText(table, 1), "No winners this roll.");
    EXPECT_EQ(losersText(table, 1), "No losers this roll.");
}

TEST_F(Settlement, SevenOutSweepTakesPlaceBuyOddsAndNumbersOfEverySeat) {
    placeComeBox(dollars(10));
    rollTotal(5);
    table.placeBetsOff = true;
    bet(slot::rightOdds + 1) = dollars(10);
    table.cells.rFreeOddsBet[1] = "$ 10.00";
    placePlace(0, dollars(10));
    placePlace(2, dollars(6));
    placeBuy(5, dollars(20), dollars(1)); // its commission is not charged yet
    bet(slot::place + 4, 2) = dollars(5);
    // Seat 2 already has a come bet travelled to the 8.
    travelled(travelledPass(3), 2) = dollars(10);
    for (int seat = 0; seat < seatCount; ++seat) showChip(slot::field, seat);
    showChip(slot::place);
    showChip(slot::passLine);

    // placeBetsOff is set, yet the seven-out takes the place bets too.
    const std::string call = rollTotal(7);

    EXPECT_EQ(lossLine(slot::place + 0), "Place the 4 - $10.00");
    EXPECT_EQ(lossLine(slot::place + 2), "Place the 6 - $6.00");
    EXPECT_EQ(lossLine(slot::rightOdds + 1), "Right Odds on 5 - $10.00");
    EXPECT_EQ(lossLine(52), "Bet on 5 ---- $10.00");
    EXPECT_EQ(lossLine(slot::buy + 5), "Buy the 10 - $20.00");
    EXPECT_EQ(lossLine(48), "");
    // 10 + 6 on the place bets, 10 in odds, 10 on the 5 and 20 on the buy make 56; the buy's
    // commission is never charged.
    EXPECT_EQ(lost(), dollars(56));
    EXPECT_EQ(lossLine(slot::place + 4, 2), "Place the 9 - $5.00");
    EXPECT_EQ(lossLine(54, 2), "Bet on 8 ---- $10.00");
    // Seat 2 loses 5 on the place 9 and 10 on the 8: 15.
    EXPECT_EQ(lost(2), dollars(15));

    // Every slot from rightOdds up to anySeven is left empty.
    for (int s = slot::rightOdds; s < slot::anySeven; ++s) EXPECT_EQ(bet(s), Money{}) << s;
    EXPECT_EQ(travelled(travelledPass(1)), Money{});
    EXPECT_EQ(travelled(travelledPass(3), 2), Money{});
    const HumanCells& cells = table.cells;
    EXPECT_EQ(cells.placeBetAmount[0], "");
    EXPECT_EQ(cells.placeBetAmount[2], "");
    EXPECT_EQ(cells.rFreeOddsBet[1], "");
    EXPECT_EQ(cells.passCome[1], "");
    EXPECT_EQ(cells.buyBetAmount[5], "");
    EXPECT_EQ(cells.buyCommissionDue[5], "");
    for (int seat = 0; seat < seatCount; ++seat) {
        for (int chip = 0; chip < chipCount; ++chip) EXPECT_FALSE(chipShown(chip, seat)) << seat << "/" << chip;
        EXPECT_EQ(table.seat(seat).moneyOnTable, Money{}) << seat;
    }
    // Both losses pass five units, so markers 7 and 10 show: the human's on the primary row and
    // seat 2's on the alternate row.
    EXPECT_EQ(shownMarkers(table.layout), (std::set<Marker>{{true, 7}, {true, 10}, {false, 7}, {false, 10}}));
    // The seven-out words come first, followed by the human's loss sentence.
    EXPECT_EQ(call, "Seven out, \\pau=600\\new shooter.\\pau=400\\  \\pau=400\\  You lost 56 dollars on that roll.");
}

TEST_F(Settlement, OddsComeBackOnAfterEverySettlement) {
    // Odds turned off for one roll come back on after settling, and so does their status line.
    table.oddsOffThisRoll = true;
    table.statusLines[1] = statusText::oddsOff;
    rollTotal(8);
    EXPECT_FALSE(table.oddsOffThisRoll);
    EXPECT_EQ(table.statusLines[1], "Free Odds Are On");
}

TEST_F(Settlement, MoneyOnTableCountsBetsAndTravelledBetsButNotTheSpareSlots) {
    bet(slot::comeBox) = dollars(10);
    bet(slot::place + 2) = dollars(6);
    bet(slot::lay + 1) = money(37.5);
    travelled(travelledPass(1)) = dollars(10);
    travelled(travelledDont(4)) = dollars(5);
    // Slot 49 is not counted, so its 100 stays out of the total.
    bet(49) = dollars(100);
    bet(slot::field, 1) = dollars(7);

    showMoneyOnTable(table, human);
    // 10 + 6 + 37.5 + 10 + 5 = 68.5; seat 1's 7 counts only for seat 1.
    EXPECT_EQ(table.seat(human).moneyOnTable, money(68.5));
    EXPECT_EQ(table.cells.statsInfo[3], "$68.5");
    // moneyOnTableCell appends .00 to the amount's text.
    EXPECT_EQ(table.cells.moneyOnTableCell, "$68.5.00");

    // Counting a computer seat updates that seat's record but leaves the human's cells alone.
    showMoneyOnTable(table, 1);
    EXPECT_EQ(table.seat(1).moneyOnTable, dollars(7));
    EXPECT_EQ(table.cells.statsInfo[3], "$68.5");
}

// Settling a seat counts the money of the seat on show; the roll's end
// counts every seat's, with the line bets that travelled.
TEST_F(Settlement, EverySeatsMoneyOnTheTableIsCountedWhenTheRollIsSettled) {
    for (bool countsComputers : {true, false}) {
        SCOPED_TRACE(countsComputers ? "every seat counted" : "the human's alone");
        resetTable();
        // countsComputersMoney decides whether the settled roll also counts the computer seats.
        table.countsComputersMoney = countsComputers;
        for (int seat = 0; seat < seatCount; ++seat) {
            bet(slot::comeBox, seat) = dollars(seatNumber(seat));
            bet(slot::place + 4, seat) = dollars(10 * seatNumber(seat));
            bet(slot::field, seat) = dollars(5);
        }
        const auto [d1, d2] = easyDice(9);
        throwDice(table, d1, d2);
        settleRoll(table);
        for (int seat = 0; seat < seatCount; ++seat) {
            // The field won and came down, the come bet moved to the 9.
            const bool counted = countsComputers || seat == human;
            // Each seat keeps 10n on the place 9 and n travelled to the 9, where n is its number:
            // 11n in all; seats left uncounted stay at zero.
            EXPECT_EQ(table.seat(seat).moneyOnTable, counted ? dollars(11 * seatNumber(seat)) : Money{}) << seat;
            EXPECT_EQ(travelled(travelledPass(4), seat), dollars(seatNumber(seat))) << seat;
        }
        // The cells show the human's $11.
        EXPECT_EQ(table.cells.statsInfo[3], "$11");
        EXPECT_EQ(table.cells.moneyOnTableCell, "$11.00");
    }
}

class CountingListener : public testing::TableEventsIgnored {
public:
    // Counts bankroll warnings; the base class ignores every other event.
    void bankrollWarning() override { ++warnings; }
    int warnings = 0;
};

TEST_F(Settlement, BankrollWarningComesOnceBetweenRollsForTheHumanOnly) {
    CountingListener listener;
    table.listeners.add(listener);
    table.seat(human).sessionBankroll = dollars(15);
    // A computer seat's large stake raises no warning.
    bet(slot::field, 1) = dollars(100);
    rollTotal(9);
    EXPECT_EQ(listener.warnings, 0);

    placeComeBox(dollars(20));
    rollTotal(6);
    // With 20 on the table against a bankroll of 15, one warning follows each roll.
    EXPECT_EQ(listener.warnings, 1);

    rollTotal(9);
    EXPECT_EQ(listener.warnings, 2);

    table.seat(human).sessionBankroll = dollars(20);
    rollTotal(9);
    // When the bankroll equals the 20 on the table, no warning comes.
    EXPECT_EQ(listener.warnings, 2);
}

// A listener that sums what every seat's decisions won and lost.
class DecisionTotals : public testing::TableEventsIgnored {
public:
    // Keeps only a reference, so the table must outlive the listener.
    explicit DecisionTotals(const TableState& table) : table_(table) {}
    // Adds up the decisions the table records for the seat when that seat settles.
    void seatSettled(int seat) override {
        for (const Decision& d : table_.decisions.of(seat)) {
            staked[seat] += d.stake;
            net[seat] += d.won - d.lost;
        }
    }
    // Commissions are reported apart from decisions, so they are taken off net here.
    void commissionCharged(int seat, int, Money amount) override { net[seat] -= amount; }
    PerSeat<Money> staked{};
    PerSeat<Money> net{};

private:
    const TableState& table_;
};

// Every seat keeps bets up that write every form of result line: wins,
// quotient wins, the horn's quarters, losses, and the human's commissions.
void keepBetsOfEveryLineUp(TableState& t, int human) {
    for (int seat = 0; seat < seatCount; ++seat) {
        // Only an empty slot is filled, so a bet still up is not added to and a settled one is put
        // back before the next roll.
        auto up = [&](int s, std::int64_t whole) {
            if (t.seat(seat).bets[s].isZero()) t.seat(seat).bets[s] = dollars(whole);
        };
        up(slot::comeBox, 10);
        up(slot::place, 10);
        up(slot::buy + 1, 20);
        // Every slot from anySeven through field gets 4.
        for (int s = slot::anySeven; s <= slot::field; ++s) up(s, 4);
    }
    HumanCells& c = t.cells;
    // The human's buy and lay cells are filled again only after a settlement has emptied them.
    if (c.buyCommissionDue[1].empty()) {
        c.buyBetAmount[1] = "$ 20.00";
        c.buyCommissionDue[1] = "$ 1.00";
    }
    if (c.layWin[0].empty()) {
        c.layWin[0] = "$ 20.00";
        c.layBetAmount[0] = "$ 40.00";
        c.layCommissionDue[0] = "$ 1.00";
        // The lay bet itself is put up together with its cells.
        t.seat(human).bets[slot::lay] = dollars(40);
    }
}

// The simulator's table writes no result lines; every seat's money, and
// what the listeners hear, stay as on a table that writes them.
TEST_F(Settlement, ATableThatKeepsNoResultLinesBooksTheSameMoney) {
    auto quiet = std::make_unique<TableState>();
    // A scripted random source gives the quiet table a fixed start.
    ScriptedRandom firstSeat({0.0});
    initTableState(*quiet, firstSeat);
    takeSeat(*quiet, human);
    quiet->keepsResultLines = false;
    // Each listener reads the decisions of its own table.
    DecisionTotals heard(table);
    DecisionTotals heardQuietly(*quiet);
    table.listeners.add(heard);
    quiet->listeners.add(heardQuietly);

    int linesWritten = 0;
    // The totals set and make points, seven out, and throw craps and naturals on the come-out.
    for (int total : {4, 5, 2, 7, 6, 3, 11, 12, 9, 7, 8, 4, 10, 4, 7}) {
        playRollWithBetsPlaced(table, total, [&] { keepBetsOfEveryLineUp(table, human); });
        playRollWithBetsPlaced(*quiet, total, [&] { keepBetsOfEveryLineUp(*quiet, human); });
        for (int seat = 0; seat < seatCount; ++seat) {
            SCOPED_TRACE(::testing::Message() << "total " << total << " seat " << seat);
            EXPECT_EQ(quiet->seat(seat).overallResult, table.seat(seat).overallResult);
            EXPECT_EQ(quiet->seat(seat).rollResult, table.seat(seat).rollResult);
            EXPECT_EQ(quiet->seat(seat).moneyOnTable, table.seat(seat).moneyOnTable);
            EXPECT_EQ(heardQuietly.staked[seat], heard.staked[seat]);
            EXPECT_EQ(heardQuietly.net[seat], heard.net[seat]);
            // The recorded decisions, less commissions, are the seat's whole result.
            EXPECT_EQ(heard.net[seat], table.seat(seat).overallResult);
            // The quiet table writes no lines, so both texts are the fallbacks.
            EXPECT_EQ(winnersText(*quiet, seat), "No winners this roll.");
            EXPECT_EQ(losersText(*quiet, seat), "No losers this roll.");
            table.winLines.forEachLine(seat, [&](int) { ++linesWritten; });
            table.lossLines.forEachLine(seat, [&](int) { ++linesWritten; });
        }
    }
    // The compared table did write lines, so equal money does not come from both tables writing
    // nothing.
    EXPECT_GT(linesWritten, 0);
}

}  // namespace
}  // namespace rollwell::engine_tests
