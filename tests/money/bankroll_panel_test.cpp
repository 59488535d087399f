/*
 * Tests the bankroll chooser's texts, how its typed text is read, and the OK that applies an
 * amount. The MoneyTable fixture supplies money, table, heard and setting(). A refused text must
 * leave all state alone, while an accepted amount is written to every seat, to the stats and to
 * the settings, and the win goal and loss limit are worked out again from it. The panel's sliders
 * follow the amount the OK would take, even before the OK is pressed.
 */
#include "money/bankroll_panel.h"

#include "money/bankroll_chooser.h"
#include "money_fixture.h"

namespace rollwell {
namespace {

TEST(BankrollChooser, TextsPutABlankBeforeTheAmountTheWayTheChooserShowsThem) {
    const auto entries = bankrollChoiceTexts();
    // Choice texts have two blanks after the sign, while the offered text has one blank and a
    // trailing prompt.
    EXPECT_EQ(entries.front(), "$  100");
    EXPECT_EQ(entries[5], "$  1000");
    EXPECT_EQ(entries.back(), "$  10000");
    EXPECT_EQ(choiceText(Money{}), "$  0");
    EXPECT_EQ(numberText(dollars(-5)), "-5");
    EXPECT_EQ(offeredBankrollText(dollars(300)), "$ 300, Click for choices >");

    MoneyManager money;
    fillBankrollChoosers(money);
    // No bankroll is chosen yet, so the chooser shows a zero amount.
    EXPECT_EQ(money.labels.chooserText, "$  0"); // nothing chosen yet
    money.chosenBankroll = dollars(2000);
    fillBankrollChoosers(money);
    EXPECT_EQ(money.labels.chooserText, "$  2000");
    EXPECT_EQ(money.resultWindow.chooserText, "$  2000");
}

TEST(BankrollChooser, TheOkReadsOnlyAnAmountAndRefusesWhatWouldEndEveryGameAtOnce) {
    struct Case {
        const char* text;
        const char* amount; // nullptr: refused
    };
    // An amount is taken only in a few shapes: an optional sign, then a number, then optionally
    // the exact offer prompt. Anything else fails, and so do zero, negatives, more than a million
    // and too many decimals.
    const Case cases[] = {
        {"$  100", "100"},
        {"$ 1000, Click for choices >", "1000"},
        {"$ 150", "150"},
        {"$ 22.5", "22.5"},
        {"2500", "2500"}, // typed without the sign: no digit is lost
        {"  $  300  ", "300"},
        {"$300", "300"},
        {"$ 300 , Click for choices >", "300"},
        {"$ 1000000", "1000000"},
        // Only an amount is read: nothing before or after it is passed over.
        {"300, Cli250ck for choices >", nullptr},
        {"$ 300, Click for choices", nullptr},
        {"$ 300, Click for choices > 250", nullptr},
        {"$150 dollars", nullptr},
        {"1,000", nullptr},
        {"$ 2 500", nullptr},
        {"$$300", nullptr},
        {"300$", nullptr},
        {"-$300", nullptr},
        {"$ 22.12345", nullptr},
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

TEST(BankrollChooser, TypingOverTheChooserLeavesTheAmountAlone) {
    // Only the amount is left for typing, even a zero that the OK would refuse. Text with no
    // readable amount is given back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"$ 300, Click for choices >", "300"},
        {"$  1000", "1000"},
        {"$ 22.5", "22.5"},
        {"$  0", "0"},
        {"200", "200"},
        {"300, Cli250ck for choices >", "300, Cli250ck for choices >"}, // no amount: the player's to mend
        {"", ""},
    };
    for (const auto& [text, typing] : cases) EXPECT_EQ(bankrollTypingText(text), typing) << text;
}

using BankrollOk = MoneyTable;

TEST_F(BankrollOk, ARefusedTextGetsTheMessageAndChangesNothing) {
    const std::string choose = "Please select a starting purse from the drop down menu.";
    const std::string tooLarge =
        "Please type a starting purse of at most $1000000, or select one from the drop down menu.";
    // A negative amount gets the choose message even when it is huge. Only amounts over the cap
    // get the too-large message.
    const std::pair<const char*, std::string> cases[] = {
        {"$  0", choose},
        {"$ -50", choose},
        {"$ 1000000.01", tooLarge},
        {"$ 99999999999999999999999", tooLarge},
        {"$ -99999999999999999999999", choose},
        {"300, Cli250ck for choices >", choose},
        {"$ 2 500", choose},
    };
    money.labels.chooserText = offeredBankrollText(dollars(300));
    std::vector<std::string> expected;
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(bankrollRefusal(text), message);
        // The chooser holds the offered text before each press, so the check below proves the
        // refusal did not write the typed text into it.
        EXPECT_FALSE(pressBankrollOk(money, table, text));
        expected.push_back(message);
        // The panel opens again with the clean text, not the refused one.
        EXPECT_EQ(money.labels.chooserText, "$ 300, Click for choices >");
    }
    EXPECT_EQ(bankrollRefusal("$ 1000000"), std::nullopt);
    EXPECT_EQ(heard.messages, expected);
    EXPECT_FALSE(money.bankrollConfirmed);
    // Nothing reached the seats, the saved settings or the acceptance count.
    EXPECT_EQ(table.seat(human).bankroll, Money{});
    EXPECT_EQ(table.seat(human).sessionBankroll, Money{});
    EXPECT_EQ(setting("Bankroll"), "");
    EXPECT_EQ(heard.bankrollsAccepted, 0);
}

TEST_F(BankrollOk, AnAcceptedAmountIsEverySeatsBankrollAndTheGamesAndTheGoalsFollowItExactly) {
    // With goals at 50 % and 75 %, a bankroll of 150 gives a win goal of 75 and a loss limit of
    // 112.5.
    confirmBankroll("100");
    setGoals(50, 75);
    ASSERT_TRUE(pressBankrollOk(money, table, "$ 150"));

    for (int seat = 0; seat < seatCount; ++seat) EXPECT_EQ(table.seat(seat).bankroll, dollars(150)) << seat;
    EXPECT_EQ(table.seat(human).sessionBankroll, dollars(150));
    EXPECT_EQ(money.chosenBankroll, dollars(150));
    EXPECT_TRUE(money.bankrollConfirmed);
    EXPECT_EQ(table.cells.statsInfo[4], "$150");
    EXPECT_EQ(setting("Bankroll"), "150");
    // The count of two takes in the earlier confirmation as well as this OK.
    EXPECT_EQ(heard.bankrollsAccepted, 2);
    EXPECT_EQ(money.winGoalAmount, dollars(75));
    EXPECT_EQ(money.lossLimitAmount, *parseMoney("112.5"));
    EXPECT_EQ(money.labels.winGoalFigure, "$75");
    EXPECT_EQ(money.labels.lossLimitFigure, "$112.5");
    EXPECT_EQ(money.labels.lossLimit.amount, "$112.5");
    // A slider after the OK goes by the slider's rule from the new bankroll.
    moveGoalSlider(money, table, Goal::win, 15);
    EXPECT_EQ(money.winGoalAmount, dollars(22));
}

TEST_F(BankrollOk, TheChooserKeepsTheAcceptedAmountCleanlyForTheNextOpening) {
    // Accepted amounts are kept as "$", two blanks and the amount with trailing zeros dropped,
    // unless the text has the offer prompt, which keeps its one-blank form.
    const std::pair<const char*, const char*> cases[] = {
        {"200", "$  200"},
        {"  $ 150.50 ", "$  150.5"},
        {"$  500", "$  500"},
        {"$ 300, Click for choices >", "$ 300, Click for choices >"},
        {"1000, Click for choices >", "$ 1000, Click for choices >"},
    };
    for (const auto& [typed, kept] : cases) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(pressBankrollOk(money, table, typed));
        EXPECT_EQ(money.labels.chooserText, kept);
    }
    // The chooser's own label handed to the OK, as the script's OK hands it.
    money.labels.chooserText = "  2500";
    // The label is passed in as the typed text, so the OK both reads it and rewrites it.
    ASSERT_TRUE(pressBankrollOk(money, table, money.labels.chooserText));
    EXPECT_EQ(money.labels.chooserText, "$  2500");
    EXPECT_EQ(table.seat(human).bankroll, dollars(2500));
}

// The panel's goals follow the amount its OK would take, before the OK: the
// player typed 200 over a bankroll of 300 and set both sliders to 10 %.
TEST_F(BankrollOk, GoalsFollowTheTypedAmountAndTheOkKeepsThemForIt) {
    confirmBankroll("300");
    setGoals(50, 75);
    const std::string typed = "200";

    // Typing alone moves the goals: 50 % and 75 % of 200 are 100 and 150.
    typeBankroll(money, table, typed);
    EXPECT_EQ(money.winGoalAmount, dollars(100));
    EXPECT_EQ(money.lossLimitAmount, dollars(150));
    EXPECT_EQ(table.seat(human).bankroll, dollars(300)); // the bankroll waits for the OK

    movePanelGoalSlider(money, table, Goal::win, 10, typed);
    // 10 % of the typed 200 gives 20 for both, not 30 from the confirmed 300.
    movePanelGoalSlider(money, table, Goal::loss, 10, typed);
    EXPECT_EQ(money.labels.winGoalFigure, "$20");
    EXPECT_EQ(money.labels.lossLimitFigure, "$20");
    EXPECT_EQ(setting("Win Goal Percent"), "10");

    // The OK keeps the goals worked out for the typed amount, rather than working them out again
    // differently.
    ASSERT_TRUE(pressBankrollOk(money, table, typed));
    EXPECT_EQ(money.winGoalAmount, dollars(20));
    EXPECT_EQ(money.lossLimitAmount, dollars(20));
    EXPECT_EQ(money.labels.winGoal.amount, "$20");
    EXPECT_EQ(money.labels.lossLimitFigure, "$20");
}

TEST_F(BankrollOk, GoalsGoByTheBankrollWhileTheChooserHoldsNoAmountTheOkTakes) {
    confirmBankroll("300");
    setGoals(10, 10);
    struct Case {
        const char* text;
        const char* bankroll;
    };
    // A text the OK would refuse, or one with no amount, falls back to the confirmed 300.
    const Case cases[] = {
        {"$ 300, Click for choices >", "300"},
        {"150", "150"},
        {"", "300"},
        {"300, Cli250ck for choices >", "300"},
        {"$ 0", "300"},
        {"$ 2000000", "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Money bankroll = *parseMoney(c.bankroll);
        EXPECT_EQ(panelGoalBankroll(table, c.text), bankroll);
        typeBankroll(money, table, c.text);
        // Typing gives the exact amount, while the slider uses its own rule. Both are checked
        // against the expected bankroll.
        EXPECT_EQ(money.winGoalAmount, exactGoalAmount(10, bankroll));
        movePanelGoalSlider(money, table, Goal::loss, 15, c.text);
        EXPECT_EQ(money.lossLimitAmount, sliderGoalAmount(15, bankroll));
        // Puts the percent back to 10, so the next case's typing starts from the same goals.
        money.lossLimitPercent = 10;
    }
}

}  // namespace
}  // namespace rollwell
