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
#include "bets/qt/bet_control_names.h"
#include "money/qt/money_control_names.h"
#include "signin/qt/sign_in_control_names.h"
#include "table/qt/table_control_names.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell {
namespace {

using testing::click;

class QuestionsInSight : public ::testing::Test {
protected:
    QuestionsInSight() {
        game.start();
        GameRun::settle();
        testing::signInAndSit(game, "Tester", 2);
        if (control(tableNames::skipLesson).isVisible()) click(control(tableNames::skipLesson));
    }
    QWidget& control(const QString& name) {
        for (QWidget* found : game.window().findChildren<QWidget*>(name))
            if (found->isVisible()) return *found;
        QWidget* any = game.window().findChild<QWidget*>(name);
        if (any == nullptr) throw std::runtime_error("no control " + name.toStdString());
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
    void readThenAnswer(const QString& panel, const QString& answer, Seen& seen) {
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
    testing::typeInto(*game.window().findChild<QLineEdit*>(signInNames::nameBox), "Ann");
    click(*game.window().findChild<QWidget*>(signInNames::ok));
    click(*game.window().findChild<QWidget*>(gameName(signInNames::seatMarkers, 2)));
    QWidget& panel = *game.window().findChild<QWidget*>(moneyNames::moneyManager);
    ASSERT_TRUE(panel.isVisible());
    const auto said = [&words] {
        for (const QString& text : words.said)
            if (text.startsWith("Your bankroll is  300 dollars to start.")) return true;
        return false;
    };
    // Ten seconds are enough for the words to begin.
    EXPECT_TRUE(GameRun::until(said, 10'000));
    EXPECT_TRUE(panel.isVisible());
    click(*panel.findChild<QWidget*>(moneyNames::ok));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(game.table().humanSeat, seatOfNumber(2));
}

TEST_F(QuestionsInSight, TheNoBetsQuestionAndTheDealersWords) {
    testing::DealerWords words(game);
    Seen seen;
    readThenAnswer(tableNames::yesNo, tableNames::no, seen);
    click(control(betNames::rollDice));
    ASSERT_FALSE(seen.question.isNull());
    EXPECT_FALSE(seen.question.intersects(seen.balloon));
    // "No" leaves Roll Dice off until a bet is down; the dealer says why.
    EXPECT_FALSE(control(betNames::rollDice).isEnabled());
    EXPECT_TRUE(words.waitFor(QStringLiteral("Place a bet first, then the dice are yours to roll.")));
}

TEST_F(QuestionsInSight, TheResetQuestionAndTheMoneyManagerAfterIt) {
    // A roll first, a field bet won: a game that has not begun has nothing to reset.
    BetPanelState field;
    field.openFamily = Family::field;
    ASSERT_EQ(placeChosenAmount(game.table(), field, "$ 5.00"), Refusal::none);
    dice.give({{1, 1}});
    click(control(betNames::rollDice));
    ASSERT_EQ(game.table().rollNumber, 1);
    ASSERT_EQ(static_cast<TextLabel&>(control(tableNames::purse)).text(), "Your Purse $10");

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
        if (!control(moneyNames::moneyManager).isVisible()) return;
        for (const QString& label : {QString(tableNames::purse), QString(tableNames::sessions),
                                     gameName(tableNames::winLoss, 0)})
            shownWhileChoosing << static_cast<TextLabel&>(control(label)).text();
        rollDiceWhileChoosing = control(betNames::rollDice).isEnabled();
        purseWatch->deleteLater();
    });
    purseWatch->start(0);
    readThenAnswer(tableNames::yesNo, tableNames::yes, reset);
    readThenAnswer(moneyNames::moneyManager, moneyNames::ok, bankroll);
    click(control(gameName(tableNames::peripheryButtons, 1)));
    ASSERT_FALSE(reset.question.isNull());
    EXPECT_FALSE(reset.question.intersects(reset.balloon));
    // The purse and the counts the reset started over show while the bankroll
    // is chosen again, and nothing rolls before it is.
    EXPECT_EQ(shownWhileChoosing, (QStringList{"Your Purse $0", "Session 1", "Won  0"}));
    EXPECT_FALSE(rollDiceWhileChoosing);
    EXPECT_TRUE(control(betNames::rollDice).isEnabled());
    ASSERT_FALSE(bankroll.question.isNull());
    EXPECT_FALSE(bankroll.question.intersects(bankroll.balloon))
        << bankroll.question.x() << "," << bankroll.question.y() << " " << bankroll.question.width() << " balloon "
        << bankroll.balloon.x() << "," << bankroll.balloon.y() << " " << bankroll.balloon.width() << "x" << bankroll.balloon.height();
}

// The roll that ends the game shows its result and the limit it met while
// the dealer calls it, before the result window opens.
TEST_F(QuestionsInSight, TheRollThatEndsTheGameShowsItsEndWhileItIsCalled) {
    BetPanelState field;
    field.openFamily = Family::field;
    ASSERT_EQ(placeChosenAmount(game.table(), field, "$ 250.00"), Refusal::none);  // the limit is $225
    QString resultWhileCalled;
    QColor limitWhileCalled;
    bool resultWindowWhileCalled = true;
    auto* watch = new QTimer(&game.window());
    QObject::connect(watch, &QTimer::timeout, watch, [&] {
        if (!dealerBalloon().isVisible() || !dealerBalloon().shownText().startsWith("Seven.")) return;
        resultWhileCalled = static_cast<TextLabel&>(control(tableNames::gameResult)).text();
        limitWhileCalled = static_cast<TextLabel&>(control(gameName(tableNames::goalCaptions, 1))).backgroundColour();
        resultWindowWhileCalled = control(moneyNames::winGoalWindow).isVisible();
        watch->deleteLater();
    });
    watch->start(0);
    dice.give({{3, 4}});
    click(control(betNames::rollDice));
    EXPECT_EQ(resultWhileCalled, "- $ 250.00");
    EXPECT_EQ(limitWhileCalled, QColor(255, 0, 0));
    EXPECT_FALSE(resultWindowWhileCalled);
    ASSERT_TRUE(control(moneyNames::winGoalWindow).isVisible());
    click(control(moneyNames::winGoalOk));
    EXPECT_TRUE(control(betNames::rollDice).isEnabled());
}

}  // namespace
}  // namespace rollwell
