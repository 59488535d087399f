// Quick rolls in the running game on the virtual clock: the same dice give
// the same rule steps and settlement with the switch on and off, and with it
// on Roll Dice is usable again within a fraction of a second of game time,
// with it off within the few seconds the shooter's gestures and the crew take.
#include <QCheckBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "bets/human_placement.h"
#include "engine/table_state.h"
#include "kit/qt/game_clock.h"
#include "kit/qt/pointer_events.h"
#include "kit/qt/widgets/text_box.h"
#include "settings/qt/qsettings_store.h"
#include "support/given_dice.h"
#include "table/qt/characters_at_table.h"
#include "table/qt/panels/results_panel.h"
#include "table/qt/seating.h"
#include "table/qt/table_game.h"
#include "bets/qt/bet_control_names.h"
#include "table/qt/table_control_names.h"

namespace rollwell {
namespace {

using testing::click;

// A point made, a hard way, a seven-out, craps on the come-out and a natural.
constexpr std::array<ThrownDice, 8> diceThrown{{{3, 3}, {4, 4}, {2, 4}, {5, 2}, {1, 1}, {6, 5}, {2, 2}, {3, 4}}};

// What a roll leaves on the table and in the results panel.
struct RollOutcome {
    int rollNumber = 0;
    int point = 0;
    PerSeat<std::array<Money, slotCount>> bets{};
    QString winners;
    QString losers;
    qint64 gameMilliseconds = 0;  // from the click on Roll Dice to Roll Dice usable again
    bool operator==(const RollOutcome& other) const {
        return rollNumber == other.rollNumber && point == other.point && bets == other.bets &&
               winners == other.winners && losers == other.losers;
    }
};

class QuickRollsInTheGame : public ::testing::Test {
protected:
    std::vector<RollOutcome> playRolls(bool quick) {
        QTemporaryDir folder;
        const QString settingsFile = folder.filePath("settings.conf");
        if (quick) QSettingsStore(settingsFile).writeSetting("parameters", "Quick Rolls", "true");
        testing::GivenDice dice;
        for (const ThrownDice& thrown : diceThrown) dice.give({thrown});
        TableGame game({.settingsFile = settingsFile, .dataFolder = folder.filePath("Data"), .seed = 5, .dice = &dice});
        game.start();
        GameRun::settle();
        testing::signInAndSit(game, "Tester", 2);
        QWidget* skipLesson = game.window().findChild<QWidget*>(tableNames::skipLesson);
        if (skipLesson != nullptr && skipLesson->isVisible()) click(*skipLesson);
        QWidget& rollDice = *game.window().findChild<QWidget*>(betNames::rollDice);

        std::vector<RollOutcome> outcomes;
        for (std::size_t roll = 0; roll < diceThrown.size(); ++roll) {
            placeBets(game.table());
            const qint64 clicked = GameClock::now();
            click(rollDice);
            RollOutcome outcome;
            outcome.gameMilliseconds = GameClock::now() - clicked;
            EXPECT_TRUE(rollDice.isEnabled());
            const TableState& t = game.table();
            outcome.rollNumber = t.rollNumber;
            outcome.point = t.point;
            for (int seat = 0; seat < seatCount; ++seat) outcome.bets[seat] = t.seat(seat).bets;
            outcome.winners = game.window().results().winners().text();
            outcome.losers = game.window().results().losers().text();
            outcomes.push_back(outcome);
        }
        EXPECT_TRUE(dice.allThrown());
        return outcomes;
    }

    // The pass line, the place 6 and a hard 8 whenever they are off the table, and the field.
    static void placeBets(TableState& table) {
        const auto place = [&table](Family family, int row, int dollars) {
            BetPanelState panel;
            panel.openFamily = family;
            panel.openRow = row;
            placeChosenAmount(table, panel, "$ " + std::to_string(dollars) + ".00");
        };
        if (table.comeOut && table.human().bets[slot::comeBox].isZero()) place(Family::passCome, 0, 10);
        if (table.human().bets[slot::place + 2].isZero()) place(Family::place, 2, 12);
        place(Family::field, 0, 5);
        place(Family::proposition, 6, 5);
    }

    GameClock::VirtualTime virtualTime;
    testing::GameFilesBesideTheGame files;
};

TEST_F(QuickRollsInTheGame, SettleEveryRollAsTheFullRollsDoAndAreReadyWithinHalfASecond) {
    const std::vector<RollOutcome> full = playRolls(false);
    const std::vector<RollOutcome> quick = playRolls(true);
    ASSERT_EQ(full.size(), quick.size());
    for (std::size_t roll = 0; roll < full.size(); ++roll) {
        SCOPED_TRACE(roll);
        EXPECT_EQ(full[roll].rollNumber, static_cast<int>(roll) + 1);
        EXPECT_TRUE(quick[roll] == full[roll]) << "winners " << quick[roll].winners.toStdString() << " / "
                                               << full[roll].winners.toStdString() << "; losers "
                                               << quick[roll].losers.toStdString() << " / "
                                               << full[roll].losers.toStdString();
        EXPECT_LT(quick[roll].gameMilliseconds, 500);
        EXPECT_LT(quick[roll].gameMilliseconds, full[roll].gameMilliseconds);
        // The gestures keep game time: a full roll is a few seconds of them and the crew's talk.
        EXPECT_LT(full[roll].gameMilliseconds, 10'000);
    }
}

}  // namespace
}  // namespace rollwell
