// The lessons as a new player meets them on the table: each step of the
// first lesson stays in the dealer's balloon until the player makes the
// click it asks for, and neither the balloon nor "Skip this lesson" lies over
// the panels a lesson points at.
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "characters/qt/character_actor.h"
#include "characters/qt/character_balloon.h"
#include "common/game_run.h"
#include "kit/qt/game_clock.h"
#include "kit/qt/pointer_events.h"
#include "kit/qt/widgets/text_label.h"
#include "support/given_dice.h"
#include "table/qt/characters_at_table.h"
#include "table/qt/seating.h"
#include "table/qt/table_game.h"
#include "bets/qt/bet_control_names.h"
#include "settings/qt/option_control_names.h"
#include "table/qt/table_control_names.h"
#include "kit/qt/widgets/game_name.h"

namespace rollwell {
namespace {

using testing::click;

// Long enough for a new player to look the panel over.
constexpr int lookingMilliseconds = 30'000;

class LessonsOnTheTable : public ::testing::Test {
protected:
    LessonsOnTheTable() {
        game.start();
        GameRun::settle();
        testing::signInAndSit(game, "Newcomer", 2);
    }
    QWidget& control(const QString& name) {
        for (QWidget* found : game.window().findChildren<QWidget*>(name))
            if (found->isVisible()) return *found;
        QWidget* any = game.window().findChild<QWidget*>(name);
        if (any == nullptr) throw std::runtime_error("no control " + name.toStdString());
        return *any;
    }
    const CharacterBalloon& balloon() {
        return dynamic_cast<CharacterActor&>(*game.characters().character(dealerSlot)).wordBalloon();
    }
    // What the dealer's balloon shows once the player has looked a while.
    QString wordsAfterLooking() {
        GameRun::forTime(lookingMilliseconds);
        return balloon().isVisible() ? balloon().shownText() : QString();
    }
    // Where `widget` stands in the window.
    QRect placeOf(const QWidget& widget) {
        return QRect(widget.mapTo(&game.window(), QPoint(0, 0)), widget.size());
    }
    // The balloon and the skip button, those shown, cover none of `panels`.
    void expectClearOf(std::initializer_list<const char*> panels) {
        for (const char* name : panels) {
            const QRect panel = placeOf(control(name));
            if (balloon().isVisible()) {
                EXPECT_FALSE(panel.intersects(balloon().geometry()))
                    << name << " balloon at " << balloon().x() << "," << balloon().y() << " " << balloon().width()
                    << "x" << balloon().height();
            }
            if (control(tableNames::skipLesson).isVisible()) {
                EXPECT_FALSE(panel.intersects(placeOf(control(tableNames::skipLesson)))) << name << " skip button";
            }
        }
    }

    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    testing::GameFilesBesideTheGame files;
    testing::GivenDice dice;
    TableGame game{{.settingsFile = folder.filePath("settings.conf"), .dataFolder = folder.filePath("Data"),
                    .seed = 5, .dice = &dice}};
};

// The row whose bet the new player picks: the amount panel stands beside
// it, higher or lower on the table.
class FirstLessonOnTheTable : public LessonsOnTheTable, public ::testing::WithParamInterface<int> {};

TEST_P(FirstLessonOnTheTable, EachStepStaysInSightUntilDoneAndCoversNothingItPointsAt) {
    const QString box = gameName(betNames::propositionAmounts, GetParam());
    ASSERT_TRUE(control(tableNames::skipLesson).isVisible());
    EXPECT_TRUE(wordsAfterLooking().endsWith("select Proposition Bet now."));
    expectClearOf({betNames::menu});

    click(control(gameName(betNames::menuRows, 5)));
    EXPECT_EQ(wordsAfterLooking(), "Now click a Green Bet box on the Bet menu you selected.");
    expectClearOf({betNames::menu, betNames::propositionPanel});

    click(control(box));
    ASSERT_TRUE(control(betNames::amountPanel).isVisible());
    EXPECT_EQ(wordsAfterLooking(), "Click one of the five bet amounts now.");
    expectClearOf({betNames::menu, betNames::propositionPanel, betNames::amountPanel});

    click(control(gameName(betNames::amountLabels, 0)));
    ASSERT_FALSE(static_cast<TextLabel&>(control(box)).text().isEmpty());
    EXPECT_TRUE(wordsAfterLooking().startsWith("Click a Roll Dice button, or select another bet."));
    expectClearOf({betNames::menu, betNames::propositionPanel, betNames::amountPanel});

    dice.give({{2, 3}});
    click(control(betNames::rollDice));
    EXPECT_FALSE(wordsAfterLooking().contains("Click a Roll Dice button"));
}

INSTANTIATE_TEST_SUITE_P(Rows, FirstLessonOnTheTable, ::testing::Values(0, 3, 6, 10));

// A lesson chosen in the options panel is said while the panel stays open.
TEST_F(LessonsOnTheTable, ALessonChosenInTheOptionsLeavesThePanelInSight) {
    click(control(tableNames::skipLesson));
    click(control(betNames::options));
    click(control(optionNames::gameLessons));
    int looks = 0;
    auto* watcher = new QTimer(&game.window());
    QObject::connect(watcher, &QTimer::timeout, watcher, [&] {
        if (!balloon().isVisible() || !control(tableNames::skipLesson).isVisible()) return;
        ++looks;
        expectClearOf({betNames::menu, optionNames::optionsPanel});
    });
    watcher->start(0);
    static_cast<QRadioButton&>(control(gameName(optionNames::lessons, 2))).click();  // "Game Basics"
    GameRun::settle();
    watcher->deleteLater();
    EXPECT_GT(looks, 0);
}

}  // namespace
}  // namespace rollwell
