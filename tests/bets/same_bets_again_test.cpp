/*
 * Checks placeSameBetsAgain, which takes the human's bets recorded just before a roll and puts
 * them back on the table after it. It returns how many bets it placed and which it refused. Each
 * case plays bets and rolls through the BetsTest helpers, with the final roll thrown by
 * throwWithBetsDown so the bets down are captured first. The test then compares the placed count,
 * the refusal line and the stake in each listed slot, and checks that recounting the money on the
 * table changes nothing.
 */
#include "bets/same_bets_again.h"

#include <string>
#include <utility>
#include <vector>

#include "bets_fixture.h"
#include "engine/settlement.h"

namespace rollwell {
namespace {

// The cases of the table below play through these.
class SameBetsAgain : public BetsTest {
public:
    using BetsTest::placeAmount;
    using BetsTest::rollTotal;
    // The bets down when the dice of `total` are thrown, then the roll.
    void throwWithBetsDown(int total) {
        // The snapshot must be taken before rollTotal, because the roll settles bets and clears
        // some of them.
        before = humanBetsBeforeRoll(table);
        rollTotal(total);
    }
    // Bets recorded by the last throwWithBetsDown; each case resets it.
    BetsBeforeRoll before;
};

struct AgainCase {
    const char* name;
    void (*play)(SameBetsAgain&);  // bets and rolls up to the last roll, thrown with throwWithBetsDown
    std::vector<std::pair<int, int>> stakes;  // slot, dollars after "Same Bets Again"
    // How many bets placeSameBetsAgain reports putting back; a horn bet of $2 that returns as $8
    // counts once.
    int placed;
    // The expected refusal line, empty when nothing is refused.
    const char* refusedLine;
};

TEST_F(SameBetsAgain, PutsBackWhatTheRollTookWhereTheRulesAllowIt) {
    const AgainCase cases[] = {
        {"after a win on the come-out: the pass line and the field",
         [](SameBetsAgain& t) {
             t.placeAmount(Family::passCome, 0, 10);
             t.placeAmount(Family::field, 0, 5);
             t.throwWithBetsDown(7);
         },
         {{slot::comeBox, 10}, {slot::field, 5}}, 2, ""},
        {"after a seven-out: the pass line on the point comes back on the come-out",
         [](SameBetsAgain& t) {
             t.placeAmount(Family::passCome, 0, 10);
             t.rollTotal(6);
             t.placeAmount(Family::place, 3, 12);
             t.placeAmount(Family::proposition, 6, 5);  // hard 8
             t.throwWithBetsDown(7);
         },
         {{slot::comeBox, 10}, {slot::place + 3, 12}, {slot::hard8, 5}}, 3, ""},
        {"a come bet decided on a point roll comes back as a come bet",
         [](SameBetsAgain& t) {
             t.rollTotal(4);
             t.placeAmount(Family::passCome, 0, 10);
             t.throwWithBetsDown(11);
         },
         {{slot::comeBox, 10}}, 1, ""},
        {"a come bet won on the seven-out is refused on the come-out",
         [](SameBetsAgain& t) {
             t.rollTotal(4);
             t.placeAmount(Family::passCome, 0, 10);
             t.placeAmount(Family::dontPassCome, 0, 10);
             t.throwWithBetsDown(7);
         },
         {{slot::comeBox, 0}, {slot::dontPass, 0}}, 0, "Not placed again: Come, Don't Come."},
        {"a horn bet goes back as four times the amount",
         [](SameBetsAgain& t) {
             t.placeAmount(Family::proposition, 3, 2);
             t.throwWithBetsDown(9);
         },
         {{slot::horn, 8}}, 1, ""},
        {"a bet still on the table is not placed twice",
         [](SameBetsAgain& t) {
             t.rollTotal(5);
             t.placeAmount(Family::place, 2, 12);
             t.placeAmount(Family::field, 0, 5);
             t.throwWithBetsDown(5);
         },
         {{slot::place + 2, 12}, {slot::field, 5}}, 1, ""},
        {"the pass line that moved onto the point stays, nothing is placed",
         [](SameBetsAgain& t) {
             t.placeAmount(Family::passCome, 0, 10);
             t.throwWithBetsDown(8);
         },
         {{slot::comeBox, 0}}, 0, ""},
        {"nothing to place before the first roll",
         [](SameBetsAgain&) {},
         {{slot::comeBox, 0}}, 0, ""},
    };
    for (const AgainCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a freshly seated human and an empty snapshot, so one case's bets
        // don't carry into the next; the case that never rolls passes this empty snapshot on.
        seatHuman(0);
        before = BetsBeforeRoll{};
        c.play(*this);
        // Bets are put back at 1x game odds.
        const BetsAgain again = placeSameBetsAgain(table, before, OddsMultiple::x1);
        EXPECT_EQ(again.placed, c.placed);
        EXPECT_EQ(refusedBetsLine(again), c.refusedLine);
        for (const auto& [s, dollarsAfter] : c.stakes) EXPECT_EQ(bet(s), dollars(dollarsAfter)) << betName(s);
        // The money on the table is counted after the batch.
        const Money counted = table.seat(human).moneyOnTable;
        showMoneyOnTable(table, table.humanSeat);
        EXPECT_EQ(table.seat(human).moneyOnTable, counted);
    }
}

// A buy bet comes back with its commission, as placing it by hand leaves it.
TEST_F(SameBetsAgain, ABuyBetComesBackWithItsCommission) {
    rollTotal(4);
    // A $20 buy on cell 1 after a point of 4; its commission text is kept to compare later.
    ASSERT_EQ(placeAmount(Family::buy, 1, 20), Refusal::none);  // the 5
    const std::string commissionByHand(table.cells.buyCommissionDue[1].text());
    ASSERT_FALSE(commissionByHand.empty());
    const Money stakeByHand = bet(slot::buy + 1);
    throwWithBetsDown(7);
    ASSERT_TRUE(bet(slot::buy + 1).isZero());
    // Clearing the commission cell means its later text can only come from placeSameBetsAgain.
    table.cells.buyCommissionDue[1].clear();

    const BetsAgain again = placeSameBetsAgain(table, before, OddsMultiple::x1);
    EXPECT_EQ(again.placed, 1);
    EXPECT_EQ(bet(slot::buy + 1), stakeByHand);
    EXPECT_EQ(table.cells.buyCommissionDue[1].text(), commissionByHand);
}

}  // namespace
}  // namespace rollwell
