/*
 * Checks the bet-unit text that drives the amount panel: the fixed unit lists, parsing by
 * unitOfText and amountOfText, the five labels chooseBetUnit writes, and a buy row's move to $20
 * units and back through restoreBetUnits. Unreadable text comes back as an empty optional or
 * false, and then table and panel stay as they were.
 */
#include "bets/bet_units.h"

#include "bets/amount_text.h"
#include "bets_fixture.h"

namespace rollwell {
namespace {

using BetUnits = BetsTest;

// Fourteen regular units and three buy units, each written as two blanks, a dollar sign, a blank,
// the number and the cents.
TEST(BetUnitLists, EntriesAreTwoBlanksDollarBlankNumberAndCents) {
    const std::array<std::string, 14> units{"  $ 1.00",  "  $ 2.00",  "  $ 3.00",  "  $ 4.00", "  $ 5.00",
                                            "  $ 6.00",  "  $ 7.00",  "  $ 8.00",  "  $ 9.00", "  $ 10.00",
                                            "  $ 15.00", "  $ 20.00", "  $ 25.00", "  $ 50.00"};
    EXPECT_EQ(betUnitEntries(), units);
    const std::array<std::string, 3> buy{"  $ 20.00", "  $ 25.00", "  $ 50.00"};
    EXPECT_EQ(buyUnitEntries(), buy);
}

// Only the two characters before the point are read, and they must name a listed unit: "  $
// 100.00" gives "00", zero, which is no unit, and 12 is not on the list.
TEST(BetUnitLists, TheUnitIsTheTwoCharactersBeforeThePoint) {
    struct Case {
        const char* text;
        std::optional<int> unit;
    };
    const Case cases[] = {
        {"  $ 2.00", 2},
        {" $ 2.00", 2},
        {"  $ 10.00", 10},
        {"$  20.00", 20},
        {"  $ 50.00", 50},
        {"  $ 1.00", 1},
        {"  $ 2", std::nullopt},
        {"", std::nullopt},
        {"2.00", std::nullopt},
        {"$2.00", std::nullopt},
        {"  $ 12.00", std::nullopt},  // no unit of 12
        {"  $ 100.00", std::nullopt},
        {"  $ 0.00", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(unitOfText(c.text), c.unit) << '"' << c.text << '"';
}

// Text before the dollar sign is ignored and the number ends at the first point after it, so "$
// 37.5.00" reads 37; no point after the dollar, no digits, or a letter among them give nothing.
TEST(BetUnitLists, AmountTextIsTheNumberBetweenDollarAndPoint) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> amount;
    };
    const Case cases[] = {
        {" 3 Bet Units  =  $ 6.00", 6},
        {"$ 20.00", 20},
        {"$  20.00", 20},
        {"$ 37.5.00", 37},
        {"20.00", std::nullopt},
        {"$ 20", std::nullopt},
        {"$ .00", std::nullopt},
        {"$ 2x.00", std::nullopt},
        {"", std::nullopt},
        {"Paid", std::nullopt},
        {"1.5 $ 20", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(amountOfText(c.text), c.amount) << '"' << c.text << '"';
}

// The fixture starts at a $2 unit; each label shows the count of units and the count times the
// unit, singular for one, so five $50 units show $250.
TEST_F(BetUnits, FiveLabelsCountUnitsAndDollars) {
    const std::array<std::string, 5> twos{" 1 Bet Unit  =  $ 2.00", " 2 Bet Units  =  $ 4.00",
                                          " 3 Bet Units  =  $ 6.00", " 4 Bet Units  =  $ 8.00",
                                          " 5 Bet Units  =  $ 10.00"};
    EXPECT_EQ(panel.amountLabels, twos);
    EXPECT_EQ(table.betUnit, 2);

    ASSERT_TRUE(chooseBetUnit(table, panel, "  $ 50.00"));
    EXPECT_EQ(table.betUnit, 50);
    EXPECT_EQ(panel.amountLabels[0], " 1 Bet Unit  =  $ 50.00");
    EXPECT_EQ(panel.amountLabels[4], " 5 Bet Units  =  $ 250.00");
}

// A unit of 12 is not offered and "lots" has no point, so both fail and the unit, labels and unit
// text stay as the fixture set them.
TEST_F(BetUnits, AnUnreadableUnitChangesNothing) {
    const auto labels = panel.amountLabels;
    EXPECT_FALSE(chooseBetUnit(table, panel, "  $ 12.00"));
    EXPECT_FALSE(chooseBetUnit(table, panel, "lots"));
    EXPECT_EQ(table.betUnit, 2);
    EXPECT_EQ(panel.amountLabels, labels);
    EXPECT_EQ(panel.unitText, defaultUnitText);
}

// Opening a buy row with the last argument true moves the panel to $20 buy units, logs one min
// sound and makes the labels run from $20 to $100; restoring a regular unit clears buyUnits.
TEST_F(BetUnits, ABuyRowOffersTwentyToOneHundredUntilTheUnitsComeBack) {
    panel.openFamily = Family::buy;
    openAmountPanel(table, panel, 2, true);
    EXPECT_TRUE(panel.buyUnits);
    EXPECT_EQ(panel.unitText, "$  20.00");
    EXPECT_EQ(table.betUnit, 20);
    EXPECT_EQ(panel.amountLabels[0], " 1 Bet Unit  =  $ 20.00");
    EXPECT_EQ(panel.amountLabels[4], " 5 Bet Units  =  $ 100.00");
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::min});

    ASSERT_TRUE(restoreBetUnits(table, panel, "  $ 5.00"));
    EXPECT_FALSE(panel.buyUnits);
    EXPECT_EQ(table.betUnit, 5);
    EXPECT_EQ(panel.amountLabels[2], " 3 Bet Units  =  $ 15.00");
}

}  // namespace
}  // namespace rollwell
