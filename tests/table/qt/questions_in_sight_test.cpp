// A question to the player and the dealer's balloon that explains it can
// both be read: neither lies over the other while the question waits.
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "bets/human_placement.h"
#include "characters/qt/character_actor.h"
#include "characters/qt/character_balloon.h"
#include "kit/qt/game_clock.h"
#include "kit/qt/pointer_events.h"
#include "kit/qt/widgets/text_label.h"
#include "support/given_dice.h"
#include "table/qt/characters_at_table.h"
#include "table/qt/seating.h"
#include "table/qt/table_game.h"

namespace rollwell {
namespace {

using testing::click;

class QuestionsInSight : public ::testing::Test {
protected:
    QuestionsInSight() {
        game.start();
        GameRun::settle();
        testing::signInAndSit(game, "Tester", 2);
        if (control("ssc_skipLesson").isVisible()) click(control("ssc_skipLesson"));
    }
    QWidget& control(const char* name) {
        for (QWidget* found : game.window().findChildren<QWidget*>(name))
            if (found->isVisible()) return *found;
        QWidget* any = game.window().findChild<QWidget*>(name);
        if (any == nullptr) throw std::runtime_error(std::string("no control ") + name);
        return *any;
    }
    const CharacterBalloon& dealerBalloon() {
        return dynamic_cast<CharacterActor&>(*game.characters().character(dealerSlot)).wordBalloon();
    }
    // Where a question and the dealer's balloon stood while both showed.
    struct Seen {
        QRect question;
        QRect balloon;
    };
    // Once `panel` shows and the dealer has begun to explain it, notes where
    // both stand and clicks `answer`.
    void readThenAnswer(const char* panel, const char* answer, Seen& seen) {
        auto* reader = new QTimer(&game.window());
        QObject::connect(reader, &QTimer::timeout, reader, [this, reader, panel, answer, &seen] {
            if (!control(panel).isVisible() || !dealerBalloon().isVisible()) return;
            seen = {control(panel).geometry(), dealerBalloon().geometry()};
            reader->deleteLater();
            click(control(answer));
        });
        reader->start(0);
    }

    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    testing::GameFilesBesideTheGame files;
    testing::GivenDice dice;
    TableGame game{{.settingsFile = folder.filePath("settings.conf"), .dataFolder = folder.filePath("Data"),
                    .seed = 3, .dice = &dice}};
};

// The dealer tells the bankroll offered while the panel waits for it, not
// after its OK, when the player may have typed another.
TEST(BankrollAnnouncement, ComesWhileTheMoneyManagerWaits) {
    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    testing::GameFilesBesideTheGame files;
    TableGame game({.settingsFile = folder.filePath("settings.conf"), .dataFolder = folder.filePath("Data"), .seed = 3});
    game.start();
    GameRun::settle();
    testing::DealerWords words(game);
    testing::typeInto(*game.window().findChild<QLineEdit*>("txt_playerName"), "Ann");
    click(*game.window().findChild<QWidget*>("ssc_inputName_0"));
    click(*game.window().findChild<QWidget*>("fxs_playerPos_2"));
    QWidget& panel = *game.window().findChild<QWidget*>("ssp_lendAmount");
    ASSERT_TRUE(panel.isVisible());
    const auto said = [&words] {
        for (const QString& text : words.said)
            if (text.startsWith("Your bankroll is  300 dollars to start.")) return true;
        return false;
    };
    // Ten seconds are enough for the words to begin.
    EXPECT_TRUE(GameRun::until(said, 10'000));
    EXPECT_TRUE(panel.isVisible());
    click(*panel.findChild<QWidget*>("ssc_ok_0"));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(game.table().humanSeat, 2);
}

TEST_F(QuestionsInSight, TheNoBetsQuestionAndTheDealersWords) {
    testing::DealerWords words(game);
    Seen seen;
    readThenAnswer("ssp_yesNo", "ssc_yesNo_2", seen);
    click(control("ssc_rollDice"));
    ASSERT_FALSE(seen.question.isNull());
    EXPECT_FALSE(seen.question.intersects(seen.balloon));
    // "No" leaves Roll Dice off until a bet is down; the dealer says why.
    EXPECT_FALSE(control("ssc_rollDice").isEnabled());
    EXPECT_TRUE(words.waitFor(QStringLiteral("Place a bet first, then the dice are yours to roll.")));
}

TEST_F(QuestionsInSight, TheResetQuestionAndTheMoneyManagerAfterIt) {
    // A roll first, a field bet won: a game that has not begun has nothing to reset.
    BetPanelState field;
    field.openFamily = family::field;
    ASSERT_EQ(placeChosenAmount(game.table(), field, "$ 5.00"), Refusal::none);
    dice.give({{1, 1}});
    click(control("ssc_rollDice"));
    ASSERT_EQ(game.table().rollNumber, 1);
    ASSERT_EQ(static_cast<TextLabel&>(control("fxl_register")).text(), "Your Purse $10");

    // Games played before: the reset starts their count over.
    game.table().sessionNumber = 3;
    game.table().sessionsWon = 2;

    // The question, then the bankroll asked again while the dealer still explains the reset.
    Seen reset;
    Seen bankroll;
    QStringList shownWhileChoosing;
    bool rollDiceWhileChoosing = true;
    auto* purseWatch = new QTimer(&game.window());
    QObject::connect(purseWatch, &QTimer::timeout, purseWatch, [&] {
        if (!control("ssp_lendAmount").isVisible()) return;
        for (const char* label : {"fxl_register", "fxl_sessions", "fxl_winLoss_0"})
            shownWhileChoosing << static_cast<TextLabel&>(control(label)).text();
        rollDiceWhileChoosing = control("ssc_rollDice").isEnabled();
        purseWatch->deleteLater();
    });
    purseWatch->start(0);
    readThenAnswer("ssp_yesNo", "ssc_yesNo_1", reset);
    readThenAnswer("ssp_lendAmount", "ssc_ok_0", bankroll);
    click(control("fxs_periferals_1"));
    ASSERT_FALSE(reset.question.isNull());
    EXPECT_FALSE(reset.question.intersects(reset.balloon));
    // The purse and the counts the reset started over show while the bankroll
    // is chosen again, and nothing rolls before it is.
    EXPECT_EQ(shownWhileChoosing, (QStringList{"Your Purse $0", "Session 1", "Won  0"}));
    EXPECT_FALSE(rollDiceWhileChoosing);
    EXPECT_TRUE(control("ssc_rollDice").isEnabled());
    ASSERT_FALSE(bankroll.question.isNull());
    EXPECT_FALSE(bankroll.question.intersects(bankroll.balloon))
        << bankroll.question.x() << "," << bankroll.question.y() << " " << bankroll.question.width() << " balloon "
        << bankroll.balloon.x() << "," << bankroll.balloon.y() << " " << bankroll.balloon.width() << "x" << bankroll.balloon.height();
}

// The roll that ends the game shows its result and the limit it met while
// the dealer calls it, before the result window opens.
TEST_F(QuestionsInSight, TheRollThatEndsTheGameShowsItsEndWhileItIsCalled) {
    BetPanelState field;
    field.openFamily = family::field;
    ASSERT_EQ(placeChosenAmount(game.table(), field, "$ 250.00"), Refusal::none);  // the limit is $225
    QString resultWhileCalled;
    QColor limitWhileCalled;
    bool resultWindowWhileCalled = true;
    auto* watch = new QTimer(&game.window());
    QObject::connect(watch, &QTimer::timeout, watch, [&] {
        if (!dealerBalloon().isVisible() || !dealerBalloon().shownText().startsWith("Seven.")) return;
        resultWhileCalled = static_cast<TextLabel&>(control("fxl_generic_1")).text();
        limitWhileCalled = static_cast<TextLabel&>(control("fxl_moneyMan_1")).backgroundColour();
        resultWindowWhileCalled = control("frm_winGoal").isVisible();
        watch->deleteLater();
    });
    watch->start(0);
    dice.give({{3, 4}});
    click(control("ssc_rollDice"));
    EXPECT_EQ(resultWhileCalled, "- $ 250.00");
    EXPECT_EQ(limitWhileCalled, QColor(255, 0, 0));
    EXPECT_FALSE(resultWindowWhileCalled);
    ASSERT_TRUE(control("frm_winGoal").isVisible());
    click(control("ssc_winGoalOK"));
    EXPECT_TRUE(control("ssc_rollDice").isEnabled());
}

}  // namespace
}  // namespace rollwell
