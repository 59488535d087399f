/*
 * Checks the seat-choice rules on a plain sign-in state without any widgets: which seats the
 * player and the computer names take, the order of steps a choice records, the starting bankroll
 * and goals, and the stages in which a choice is refused. The fixture signs a name in with
 * signInOk and then clears what was heard, so each test starts from a signed-in player. Every
 * choice runs chooseSeat to its end with finishNow and returns whether a seat was taken.
 */
#include "signin/seat_choice.h"

#include "money/bankroll_chooser.h"
#include "signin/sign_in_commands.h"
#include "sign_in_fixture.h"
#include "support/finish_now.h"

namespace rollwell::testing {
namespace {

class SeatChoiceRules : public SignInTest {
protected:
    SeatChoiceRules() {
        state.nameBox = "Anna";
        testing::finishNow(signInOk(state, records));
        clearHeard();
    }
    // The seat marker numbered `number` is clicked.
    bool choose(int number) {
        // seatOfNumber turns the one-based marker number into a seat; a false result means no seat
        // was taken.
        return testing::finishNow(chooseSeat(state, records, seatOfNumber(number), computerNames));
    }
};

TEST_F(SeatChoiceRules, ThePlayerTakesTheSeatAndTheComputerPlayersTheOthers) {
    struct Case {
        int seat;
        SeatNames names;
    };
    // The chosen seat takes the player's name and the other five keep their computer names in seat
    // order; choosing seat 1, for example, replaces only the first computer name.
    const Case cases[] = {
        {4, {"Hal", "Mary", "Marvin", "Anna", "Mona", "Jan"}},
        {1, {"Anna", "Mary", "Marvin", "Marty", "Mona", "Jan"}},
        {6, {"Hal", "Mary", "Marvin", "Marty", "Mona", "Anna"}},
    };
    for (const Case& c : cases) {
        // Stage and names are reset on each pass, because a successful choice moves the stage to
        // seated and fills every name.
        state.stage = SignInStage::choosingSeat;
        state.seatNames = {};
        ASSERT_TRUE(choose(c.seat));
        EXPECT_EQ(state.seatNames, c.names) << c.seat;
        EXPECT_EQ(table.humanSeat, seatOfNumber(c.seat));
        // The human seat and the displayed seat both follow the choice.
        EXPECT_EQ(table.displaySeat, seatOfNumber(c.seat));
    }
}

TEST_F(SeatChoiceRules, ASeatAlreadyNamedKeepsItsName) {
    // A seat that already holds a name keeps it, the chosen seat takes the player, and only the
    // empty seats take the computer name for their position.
    SeatNames names{"", "Zoe", "", "", "", ""};
    nameSeats(names, seatOfNumber(4), "Anna", computerNames);
    EXPECT_EQ(names, (SeatNames{"Hal", "Zoe", "Marvin", "Anna", "Mona", "Jan"}));
}

TEST_F(SeatChoiceRules, TheChoiceWaitsForTheSoundThenClicksAndOpensTheMoneyManager) {
    ASSERT_TRUE(choose(4));
    // The choice first waits for the sound, then names the seats, and only after that opens the
    // money manager.
    EXPECT_EQ(window.steps, (std::vector<std::string>{"sound waited", "seats named 4", "money manager"}));
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::min});
    EXPECT_EQ(state.stage, SignInStage::seated);
    EXPECT_EQ(state.statsHeading, "Stats for Anna");
}

TEST_F(SeatChoiceRules, TheBankrollComesFromTheSettingWithThreeHundredForNoneOrZero) {
    struct Case {
        const char* stored; // nullptr: never written
        Money bankroll;
        const char* chooser;
        const char* spoken;
    };
    const Case cases[] = {
        {nullptr, Money::dollars(300), "$ 300, Click for choices >", " 300"},
        {"0", Money::dollars(300), "$ 300, Click for choices >", " 300"},
        {"1000", Money::dollars(1000), "$ 1000, Click for choices >", " 1000"},
        {"250.5", Money::fromDouble(250.5), "$ 250.5, Click for choices >", " 250.5"},
    };
    for (const Case& c : cases) {
        MemorySettingsStore fresh;
        if (c.stored) fresh.writeSetting("parameters", "Bankroll", c.stored);
        settings = fresh;
        state.stage = SignInStage::choosingSeat;
        // Set beforehand so that the test can see the seat choice clear it.
        money.bankrollConfirmed = true;
        ASSERT_TRUE(choose(2));
        EXPECT_EQ(table.seat(seatOfNumber(2)).bankroll, c.bankroll) << c.chooser;
        EXPECT_EQ(table.seat(seatOfNumber(2)).sessionBankroll, c.bankroll);
        // Slot 4 of statsInfo holds the bankroll as dollar text.
        EXPECT_EQ(table.cells.statsInfo[4], c.bankroll.dollarText());
        EXPECT_EQ(money.labels.chooserText, c.chooser);
        EXPECT_EQ(settings.readSetting("parameters", "Bankroll"), c.bankroll.plainText());
        EXPECT_FALSE(money.bankrollConfirmed);
        EXPECT_EQ(heard.said.back(), std::string("Your bankroll is ") + c.spoken +
                                         " dollars to start.  \\pau=700\\There are no limits to the bets on this "
                                         "table.  \\pau=800\\The money manager is activated.");
    }
    // The same 300 dollar default comes from an empty store without any seat choice.
    EXPECT_EQ(startingBankroll(MemorySettingsStore{}), Money::dollars(300));
}

TEST_F(SeatChoiceRules, TheGoalsFollowTheStoredPercentsAndTheAnnouncementTheSwitch) {
    money.winGoalPercent = 50;
    money.lossLimitPercent = 75;
    money.skipMoneyManager = true;
    settings.writeSetting("parameters", "Bankroll", "1000");
    ASSERT_TRUE(choose(3));
    // Goals are percents of the bankroll: 50 and 75 percent of 1000 dollars give 500 and 750.
    EXPECT_EQ(money.winGoalAmount, Money::dollars(500));
    EXPECT_EQ(money.lossLimitAmount, Money::dollars(750));
    // Skipping the money manager changes only the last sentence of the announcement.
    EXPECT_EQ(heard.said.back(), "Your bankroll is  1000 dollars to start.  \\pau=700\\There are no limits to the "
                                 "bets on this table.  \\pau=800\\The money manager is not activated.");
}

TEST_F(SeatChoiceRules, NoSeatIsTakenUnlessTheSeatsAreOffered) {
    struct Case {
        SignInStage stage;
        int seat;
    };
    // Seats are refused before sign-in, once already seated, and for numbers 0 and 7, which lie on
    // either side of the six markers.
    const Case cases[] = {
        {SignInStage::signedOut, 2}, {SignInStage::seated, 2}, {SignInStage::choosingSeat, 0},
        {SignInStage::choosingSeat, 7},
    };
    for (const Case& c : cases) {
        state.stage = c.stage;
        EXPECT_FALSE(choose(c.seat)) << c.seat;
        // A refused choice takes no seat, runs no step and plays no sound.
        EXPECT_FALSE(table.seated());
        EXPECT_TRUE(window.steps.empty());
        EXPECT_TRUE(sounds.played.empty());
    }
}

}  // namespace
}  // namespace rollwell::testing
