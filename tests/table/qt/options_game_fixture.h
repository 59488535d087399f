#pragma once

#include <QComboBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "bets/qt/bet_control_names.h"
#include "common/game_run.h"
#include "kit/qt/game_clock.h"
#include "kit/qt/pointer_events.h"
#include "settings/qt/qsettings_store.h"
#include "support/given_dice.h"
#include "table/qt/characters_at_table.h"
#include "table/qt/seating.h"
#include "table/qt/table_control_names.h"
#include "table/qt/table_game.h"

namespace rollwell::testing {

// The whole game on the virtual clock with its settings in a file of the
// test's own, the dealer's words heard, and a seated player past the lesson.
class OptionsGameTest : public ::testing::Test {
protected:
    void startGame() {
        game = std::make_unique<TableGame>(GameSetup{.settingsFile = settingsFile(), .dataFolder = folder.filePath("Data"),
                                                     .seed = 3, .dice = &dice});
        game->start();
        GameRun::settle();
        dealerWords = std::make_unique<DealerWords>(*game);
        signInAndSit(*game, "Tester", 2);
        // Only "Proposition Bet" opens while the first lesson is pending.
        if (control(tableNames::skipLesson).isVisible()) click(control(tableNames::skipLesson));
    }
    QString settingsFile() const { return folder.filePath("settings.conf"); }
    std::string stored(const char* key) const { return QSettingsStore(settingsFile()).readSetting("parameters", key); }
    void store(const char* key, const char* value) { QSettingsStore(settingsFile()).writeSetting("parameters", key, value); }

    QWidget& control(const QString& name) {
        QWidget* found = game->window().findChild<QWidget*>(name);
        if (found == nullptr) throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }
    template <class Control>
    Control& the(const QString& name) { return static_cast<Control&>(control(name)); }
    void openOptions() { click(control(betNames::options)); }
    // Picks `entry` in a chooser as a player does.
    void choose(const QString& chooser, const QString& entry) {
        auto& box = the<QComboBox>(chooser);
        const int index = box.findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        box.setCurrentIndex(index);
        emit box.activated(index);
    }

    GameClock::VirtualTime virtualTime;
    QTemporaryDir folder;
    GameFilesBesideTheGame files;
    GivenDice dice;
    std::unique_ptr<TableGame> game;
    std::unique_ptr<DealerWords> dealerWords;
};

}  // namespace rollwell::testing
