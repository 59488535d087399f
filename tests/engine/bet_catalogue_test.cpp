// The catalogue of bet kinds: every slot's kind found by its slot and its
// panel row, and every kind paid by the settlement as its row says.
#include "engine/bet_catalogue.h"
#include "table_fixture.h"

namespace rollwell::engine_tests {
namespace {

TEST(BetCatalogue, EveryKindIsFoundByItsSlotAndItsPanelRow) {
    for (const BetKindFacts& f : betCatalogue()) {
        SCOPED_TRACE(f.name);
        // The come box holds the come bet; the pass line bet is the same slot while comeOut.
        EXPECT_EQ(kindInSlot(f.slot), f.kind == BetKind::pass ? BetKind::come : f.kind);
        const std::optional<BetKind> byRow = kindOfFamilyRow(f.family, f.row);
        ASSERT_TRUE(byRow.has_value());
        // The line families' one row is the pass line's and the don't pass bar's.
        EXPECT_EQ(factsOf(*byRow).family, f.family);
        EXPECT_EQ(factsOf(*byRow).row, f.row);
        EXPECT_FALSE(f.title.empty());
    }
    for (int s = 0; s < betSlotLimit; ++s) EXPECT_EQ(kindInSlot(s).has_value(), s != slot::passLine) << s;
    EXPECT_FALSE(kindInSlot(betSlotLimit).has_value());
    EXPECT_EQ(familyRowCount(Family::proposition), 11);
    EXPECT_EQ(familyRowCount(Family::passCome), 1);
}

class BetCatalogueTest : public TableTest {
protected:
    // A point of 4 or 10 is on: neither is a winning total below but for the bets on it.
    void pointOn(int point) {
        table.comeOut = false;
        table.point = point;
        table.rollsSinceLastPoint = 1;
        table.rollsThisPlayer = 1;
    }
};

// A $60 bet of each kind on a roll it wins: what it won is the stake at the
// row's payoff. The horn's payoff varies by total (one_roll_bets_test).
TEST_F(BetCatalogueTest, EveryKindWinsItsRowsPayoff) {
    const Money stake = Money::dollars(60);
    for (const BetKindFacts& f : betCatalogue()) {
        if (f.settle == SettleRule::horn) continue;
        SCOPED_TRACE(f.title);
        SCOPED_TRACE(f.name);
        resetTable();
        int die1 = 3;
        int die2 = 4; // a 7
        const int number = f.row < 6 ? boxNumbers[static_cast<std::size_t>(f.row)] : 0;
        switch (f.settle) {
            case SettleRule::comeBox:
                if (f.kind == BetKind::come) pointOn(4);
                placeComeBox(stake);
                break;
            case SettleRule::dontBar:
                if (f.kind == BetKind::dontCome) pointOn(4);
                placeDontBar(f.slot, stake);
                die1 = 1;
                die2 = 2;
                break;
            case SettleRule::rightOdds:
            case SettleRule::numberBet:
                pointOn(number == 4 ? 10 : 4);
                bet(f.slot) = stake;
                die1 = number / 2;
                die2 = number - number / 2;
                break;
            case SettleRule::freeOddsOnNo:
                pointOn(4);
                bet(f.slot) = stake;
                // Placement records the win the odds were laid for.
                table.freeOddsOnNoWin[static_cast<std::size_t>(f.row)] = f.payoff.moneyOf(stake);
                break;
            case SettleRule::lay:
                pointOn(4);
                placeLay(f.row, f.payoff.moneyOf(stake), stake, Money::dollars(1));
                break;
            case SettleRule::oneRoll: {
                int total = 2;
                // The field's 2 and 12 pay as TableRules says.
                while (!holds(f.winsOn, total) || (f.kind == BetKind::field && (total == 2 || total == 12))) ++total;
                bet(f.slot) = stake;
                die1 = f.hardOnly ? total / 2 : (total > 7 ? 6 : 1);
                die2 = total - die1;
                break;
            }
            case SettleRule::horn:
                break;
        }
        roll(die1, die2);
        EXPECT_EQ(won(), f.payoff.moneyOf(stake));
    }
}

}  // namespace
}  // namespace rollwell::engine_tests
