#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "bets/qt/bet_menu_controller.h"
#include "bets/qt/bet_window.h"
#include "engine/random_source.h"
#include "engine/roll_cycle.h"
#include "engine/table_state.h"
#include "table/qt/fake_table_services.h"
#include "table/qt/main_window.h"
#include "table/qt/panels/results_panel.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/pointer_events.h"
#include "kit/qt/widgets/text_label.h"

namespace rollwell::testing {

// The main window with the bet menu's controller over a table where the
// human sits in seat 1; Roll Dice throws the dice set in `nextRoll`.
class BetPanelsTest : public ::testing::Test, public BetWindow {
protected:
    std::unique_ptr<TableState> table = std::make_unique<TableState>();
    FakeTableServices services;
    MainWindow window;
    std::unique_ptr<BetMenuController> menu;
    std::pair<int, int> nextRoll{3, 4};
    int tableRefreshes = 0;

    void SetUp() override {
        SeededRandom random(1);
        initTableState(*table, random);
        takeSeat(*table, 1);
        window.attach(services.partsFor(*table));
        table->listeners.add(services);
        menu = std::make_unique<BetMenuController>(*this, *table);
        window.show();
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
    void showTable() override { window.showTable(*table); }
    void tableChanged() override { ++tableRefreshes; }
    void rollDice() override { playRoll(*table, nextRoll.first, nextRoll.second); }
    CharacterVoices& voices() override { return services; }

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
        table->betAmount[1][1] = Money::dollars(line);
        nextRoll = total == 4 ? std::pair{1, 3} : total == 5 ? std::pair{1, 4} : std::pair{2, 4};
        playRoll(*table, nextRoll.first, nextRoll.second);
        menu->relabelBetMenu();
        menu->panels().showModel();
    }
};

}  // namespace rollwell::testing
