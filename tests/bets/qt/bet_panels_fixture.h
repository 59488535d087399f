#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "bets/qt/bet_menu_controller.h"
#include "bets/qt/bet_window.h"
#include "engine/random_source.h"
#include "engine/roll_cycle.h"
#include "engine/table_state.h"
#include "lessons/fake_lesson_host.h"
#include "lessons/guided_lessons.h"
#include "support/memory_settings_store.h"
#include "table/qt/fake_table_services.h"
#include "table/qt/main_window.h"
#include "table/qt/panels/results_panel.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/pointer_events.h"
#include "kit/qt/widgets/text_label.h"

namespace rollwell::testing {

// The main window with the bet menu's controller over a table where the
// human sits in seat 1; Roll Dice throws the dice set in `nextRoll`. The
// player has had the first lesson (see `newPlayer`); the settings live in
// `store`, the speech and the bet gesture go to the services' calls.
class BetPanelsTest : public ::testing::Test, public BetWindow {
protected:
    std::unique_ptr<TableState> table = std::make_unique<TableState>();
    FakeTableServices services;
    MainWindow window;
    MemorySettingsStore store;
    FakeLessonHost lessonHost;
    std::unique_ptr<GuidedLessons> lessons =
        std::make_unique<GuidedLessons>(lessonHost, services, LessonStart{.usedOnce = true});
    std::unique_ptr<BetMenuController> menu;
    std::pair<int, int> nextRoll{3, 4};
    int tableRefreshes = 0;
    bool moneyManagerShowing = false;
    int optionsPanelClosings = 0;
    int diceBroughtBack = 0;

    void SetUp() override {
        SeededRandom random(1);
        initTableState(*table, random);
        takeSeat(*table, 0);
        window.attach(services.partsFor(*table));
        table->listeners.add(services);
        // The controller reads the stored unit and odds as it is made.
        menu = std::make_unique<BetMenuController>(*this, *table);
        window.show();
    }
    // A player who has never finished a game: "Placing a Bet" begins with step 1.
    void newPlayer() {
        lessons = std::make_unique<GuidedLessons>(lessonHost, services, LessonStart{.usedOnce = false});
        lessons->beginBetLessonIfPending();
        services.calls.clear();
    }
    void TearDown() override { table->listeners.remove(services); }

    // BetWindow
    QWidget& panelParent() override { return window; }
    BetMenuPanel& betMenuPanel() override { return window.betMenu(); }
    void hideRollResults() override {
        if (!window.results().isVisible()) return;
        window.results().hide();
        window.smallTableSign().show();
    }
    void tableChanged() override { ++tableRefreshes; }
    Task<> rollDice() override {
        playRoll(*table, nextRoll.first, nextRoll.second);
        co_return;
    }
    CharacterVoices& voices() override { return services; }
    SettingsStore& settings() override { return store; }
    bool moneyManagerOpen() const override { return moneyManagerShowing; }
    bool betLessonPending() const override { return !lessons->betLessonDone(); }
    void propositionMenuOpened() override { lessons->propositionMenuOpened(); }
    void propositionBoxClicked() override { lessons->propositionBoxClicked(); }
    void betAmountClicked() override { lessons->betAmountClicked(); }
    void diceBackToShooter() override { ++diceBroughtBack; }
    void playHumanBetGesture() override { services.calls.push_back("bet gesture"); }
    void takeBackYesNo() override { window.takeBackYesNo(); }
    void closeOptionsPanel() override { ++optionsPanelClosings; }

    template <class Control = QWidget>
    Control& control(const QString& name) {
        auto* found = window.findChild<Control*>(name);
        if (found == nullptr) throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }
    QString textOf(const QString& name) { return control<TextLabel>(name).text(); }
    bool shows(const QString& name) { return control(name).isVisible(); }
    void clickOn(const QString& name) { click(control(name)); }
    void pointAt(const QString& name) { pointerEnters(control(name)); }

    // A point of five, or whatever total is given, with a pass line bet of `line` dollars.
    void pointWithPassLine(int total, int line) {
        table->human().bets[1] = Money::dollars(line);
        nextRoll = total == 4 ? std::pair{1, 3} : total == 5 ? std::pair{1, 4} : std::pair{2, 4};
        playRoll(*table, nextRoll.first, nextRoll.second);
        menu->relabelBetMenu();
        menu->panels().showModel();
    }
};

}  // namespace rollwell::testing
