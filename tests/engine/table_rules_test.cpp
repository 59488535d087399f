// Each choice of TableRules that the settlement reads: the same bets and roll
// settle one way on this table and the other way with the choice flipped.
#include <functional>
#include <string_view>

#include "engine/table_rules.h"
#include "table_fixture.h"

namespace rollwell::engine_tests {
namespace {

// One rule choice. flip changes the rule on the table, and play puts down the bets, rolls and
// returns the amount the choice moves. The two Money fields are what play must return without the
// flip and with it.
struct RuleCase {
    std::string_view choice;
    std::function<void(TableRules&)> flip;
    std::function<Money()> play; // puts the bets down, rolls, tells the figure the choice moves
    Money onThisTable;
    Money flipped;
};

// Adds pointOn, which rolls a 5 on the come-out so that a point is on for any bets placed after
// it.
class TableRulesTest : public TableTest {
protected:
    // A point of 5 is on, with no bet of the human's decided by making it.
    void pointOn() { rollTotal(5); }
};

TEST_F(TableRulesTest, EachChoiceIsReadBySettlement) {
    const Money ten = Money::dollars(10);
    const RuleCase cases[] = {
        {"a come-out 7 takes come bets on the numbers",
         [](TableRules& r) { r.comeBetsOnNumbersLoseOnComeOutSeven = true; },
         [&] {
             travelled(travelledPass(2)) = ten;
             rollTotal(7);
             return lost();
         },
         Money{}, ten},
        {"11 loses a don't bet in the bar", [](TableRules& r) { r.dontBarLosesOn |= totals({11}); },
         [&] {
             placeDontBar(slot::dontPass, ten);
             rollTotal(11);
             return lost();
         },
         Money{}, ten},
        {"12 wins a don't bet in the bar", [](TableRules& r) { r.dontBarWinsOn |= totals({12}); },
         [&] {
             placeDontBar(slot::dontPass, ten);
             rollTotal(12);
             return won();
         },
         Money{}, ten},
        {"place bets work on the come-out", [](TableRules& r) { r.placeBetsWorkOnComeOut = true; },
         [&] {
             // Place slot 2 is the 6, since slot::place is named for the 4. A $12 bet there pays
             // $14, seven for six, once place bets are made to work on the come-out.
             placePlace(2, Money::dollars(12));
             rollTotal(6);
             return won();
         },
         Money{}, Money::dollars(14)},
        {"buy bets off on the come-out", [](TableRules& r) { r.buyBetsWorkOnComeOut = false; },
         [&] {
             // Buy slot 0 is the 4. A $20 buy returns $40 on the default table, two to one, and
             // nothing once buy bets are off on the come-out.
             placeBuy(0, Money::dollars(20), Money::dollars(1));
             rollTotal(4);
             return won();
         },
         Money::dollars(40), Money{}},
        {"odds work on the come-out", [](TableRules& r) { r.oddsWorkOnComeOut = true; },
         [&] {
             // Right odds slot 2 is the 6. $10 of odds pays $12 only when odds are made to work on
             // the come-out.
             bet(slot::rightOdds + 2) = ten;
             rollTotal(6);
             return won();
         },
         Money{}, Money::dollars(12)},
        {"hardways off on the come-out", [](TableRules& r) { r.hardwaysWorkOnComeOut = false; },
         [&] {
             bet(slot::hard6) = Money::dollars(5);
             // Three and three is the hard 6. A $5 bet pays $45 while hardways work on the
             // come-out.
             roll(3, 3);
             return won();
         },
         Money::dollars(45), Money{}},
        {"hardways stand past other totals", [](TableRules& r) { r.hardwaysOneRoll = false; },
         [&] {
             bet(slot::hard6) = Money::dollars(5);
             // A total of 4 neither makes nor breaks the hard 6. The one-roll rule clears the bet,
             // while the standing rule leaves $5 in the slot.
             roll(1, 3);
             return bet(slot::hard6);
         },
         Money{}, Money::dollars(5)},
        {"a standing hard way still loses to its easy way", [](TableRules& r) { r.hardwaysOneRoll = false; },
         [&] {
             bet(slot::hard6) = Money::dollars(5);
             // Two and four is the easy 6, which takes the hard 6 under either rule, so both
             // columns expect the $5 lost.
             roll(2, 4);
             return lost();
         },
         Money::dollars(5), Money::dollars(5)},
        {"big 6 stands past other totals", [](TableRules& r) { r.bigSixEightOneRoll = false; },
         [&] {
             bet(slot::big6) = ten;
             // A 4 settles a one-roll big 6 as lost; when the bet stands, it waits and nothing is
             // lost.
             rollTotal(4);
             return lost();
         },
         ten, Money{}},
        {"place bets stay up after a win", [](TableRules& r) { r.placeBetsStayUpAfterWin = true; },
         [&] {
             pointOn();
             placePlace(2, Money::dollars(12));
             rollTotal(6);
             return bet(slot::place + 2);
         },
         Money{}, Money::dollars(12)},
        {"buy bets stay up after a win", [](TableRules& r) { r.buyBetsStayUpAfterWin = true; },
         [&] {
             pointOn();
             placeBuy(0, Money::dollars(20), Money::dollars(1));
             rollTotal(4);
             return bet(slot::buy);
         },
         Money{}, Money::dollars(20)},
        {"commission only on a win", [](TableRules& r) { r.commissionTime = CommissionTime::onWin; },
         [&] {
             // With 5 as the point, a 6 leaves the buy on 4 undecided. The seat's buyCommission
             // then reads $1 on the default table and zero with the on-win timing.
             pointOn();
             placeBuy(0, Money::dollars(20), Money::dollars(1));
             rollTotal(6);
             return table.seat(human).buyCommission;
         },
         Money::dollars(1), Money{}},
        {"commission on the roll a buy bet wins", [](TableRules& r) { r.commissionTime = CommissionTime::onWin; },
         [&] {
             pointOn();
             placeBuy(0, Money::dollars(20), Money::dollars(1));
             rollTotal(6);
             // The 4 then wins the buy, and only the on-win timing shows its $1 on that roll.
             rollTotal(4);
             return table.seat(human).buyCommission;
         },
         Money{}, Money::dollars(1)},
        {"the field pays three times on 12", [](TableRules& r) { r.fieldTimesOnTwelve = 3; },
         [&] {
             bet(slot::field) = ten;
             // The field pays double on 12, $20 on $10, until fieldTimesOnTwelve is set to 3.
             rollTotal(12);
             return won();
         },
         Money::dollars(20), Money::dollars(30)},
    };
    for (const RuleCase& c : cases) {
        for (bool flipped : {false, true}) {
            // Each case, and each side of its flip, starts from a fresh table, so bets and rules
            // never carry over.
            resetTable();
            if (flipped) c.flip(table.rules);
            EXPECT_EQ(c.play(), flipped ? c.flipped : c.onThisTable) << c.choice << (flipped ? ", flipped" : "");
        }
    }
}

// The computer players' buy commission follows the same timing.
TEST_F(TableRulesTest, ComputersPayCommissionWhenTheirBetWins) {
    constexpr int computer = 2;
    // buyCommission stays zero on the 6 and reads $1 on the 4 that wins the buy; the held
    // computerBuyCommission is zero after that.
    table.rules.commissionTime = CommissionTime::onWin;
    pointOn();
    bet(slot::buy, computer) = Money::dollars(20);
    table.seat(computer).computerBuyCommission[0] = Money::dollars(1);
    rollTotal(6);
    EXPECT_EQ(table.seat(computer).buyCommission, Money{});
    rollTotal(4);
    EXPECT_EQ(table.seat(computer).buyCommission, Money::dollars(1));
    EXPECT_EQ(table.seat(computer).computerBuyCommission[0], Money{});
}

}  // namespace
}  // namespace rollwell::engine_tests
