#include "money/bankroll_panel.h"

#include "money/bankroll_chooser.h"
#include "money_fixture.h"

namespace rollwell {
namespace {

TEST(BankrollChooser, TextsPutABlankBeforeTheAmountTheWayTheChooserShowsThem) {
    const auto entries = bankrollChoiceTexts();
    EXPECT_EQ(entries.front(), "$  100");
    EXPECT_EQ(entries[5], "$  1000");
    EXPECT_EQ(entries.back(), "$  10000");
    EXPECT_EQ(choiceText(Money{}), "$  0");
    EXPECT_EQ(numberText(dollars(-5)), "-5");
    EXPECT_EQ(offeredBankrollText(dollars(300)), "$ 300, Click for choices >");

    MoneyManager money;
    fillBankrollChoosers(money);
    EXPECT_EQ(money.labels.chooserText, "$  0"); // nothing chosen yet
    money.chosenBankroll = dollars(2000);
    fillBankrollChoosers(money);
    EXPECT_EQ(money.labels.chooserText, "$  2000");
    EXPECT_EQ(money.resultWindow.chooserText, "$  2000");
}

TEST(BankrollChooser, TheOkReadsTheLeadingNumberAndRefusesWhatWouldEndEveryGameAtOnce) {
    struct Case {
        const char* text;
        const char* amount; // nullptr: refused
    };
    const Case cases[] = {
        {"$  100", "100"},
        {"$ 1000, Click for choices >", "1000"},
        {"$ 150", "150"},
        {"$ 22.5", "22.5"},
        {"$150 dollars", "150"},
        {"2500", "2500"}, // typed without the sign: no digit is lost
        {"$ 1000000", "1000000"},
        {"$ 0", nullptr},
        {"$  0", nullptr},
        {"$ 0, Click for choices >", nullptr},
        {"$ 0.00", nullptr},
        {"$ -100", nullptr},
        {"$ lots", nullptr},
        {"", nullptr},
        {"$", nullptr},
        {"$ 1000000.0001", nullptr},
        {"$ 1000000000", nullptr},
        {"$ 99999999999999999999999", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Money> amount = acceptedBankroll(c.text);
        if (c.amount) {
            ASSERT_TRUE(amount.has_value());
            EXPECT_EQ(*amount, *parseMoney(c.amount));
        } else {
            EXPECT_FALSE(amount.has_value());
        }
    }
}

using BankrollOk = MoneyTable;

TEST_F(BankrollOk, ARefusedTextGetsTheMessageAndChangesNothing) {
    const std::string choose = "Please select a starting purse from the drop down menu.";
    const std::string tooLarge =
        "Please type a starting purse of at most $1000000, or select one from the drop down menu.";
    const std::pair<const char*, std::string> cases[] = {
        {"$  0", choose},
        {"$ -50", choose},
        {"$ 1000000.01", tooLarge},
        {"$ 99999999999999999999999", tooLarge},
    };
    std::vector<std::string> expected;
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(bankrollRefusal(text), message);
        EXPECT_FALSE(pressBankrollOk(money, table, text));
        expected.push_back(message);
    }
    EXPECT_EQ(bankrollRefusal("$ 1000000"), std::nullopt);
    EXPECT_EQ(heard.messages, expected);
    EXPECT_FALSE(money.bankrollConfirmed);
    EXPECT_EQ(table.bankroll[human], Money{});
    EXPECT_EQ(table.sessionBankroll[human], Money{});
    EXPECT_EQ(setting("Bankroll"), "");
    EXPECT_EQ(heard.bankrollsAccepted, 0);
}

TEST_F(BankrollOk, AnAcceptedAmountIsEverySeatsBankrollAndTheGamesButLeavesTheGoalsAlone) {
    confirmBankroll("100");
    setGoals(50, 75);
    ASSERT_TRUE(pressBankrollOk(money, table, "$ 150"));

    for (int seat = 1; seat <= seatCount; ++seat) EXPECT_EQ(table.bankroll[seat], dollars(150)) << seat;
    EXPECT_EQ(table.sessionBankroll[human], dollars(150));
    EXPECT_EQ(money.chosenBankroll, dollars(150));
    EXPECT_TRUE(money.bankrollConfirmed);
    EXPECT_EQ(table.cells.statsInfo[4], "$150");
    EXPECT_EQ(setting("Bankroll"), "150");
    EXPECT_EQ(heard.bankrollsAccepted, 2);
    // A typed amount recomputes nothing until a slider moves.
    EXPECT_EQ(money.winGoalAmount, dollars(50));
    moveGoalSlider(money, table, Goal::win, 15);
    EXPECT_EQ(money.winGoalAmount, dollars(22));
}

}  // namespace
}  // namespace rollwell
