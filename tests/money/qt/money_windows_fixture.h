#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/character_voices.h"
#include "engine/random_source.h"
#include "engine/table_state.h"
#include "history/roll_history.h"
#include "kit/qt/game_clock.h"
#include "kit/qt/pointer_events.h"
#include "kit/qt/sound/sound_effect_player.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/text_label.h"
#include "money/bankroll_panel.h"
#include "money/money_manager.h"
#include "money/qt/money_manager_panel.h"
#include "money/qt/money_window_host.h"
#include "money/qt/previous_game_panel.h"
#include "money/qt/win_goal_window.h"
#include "money/room_rotation.h"
#include "support/memory_settings_store.h"
#include "support/table_events_ignored.h"

namespace rollwell::testing {

// The money windows on a 1024 by 768 table, wired as the game wires them:
// the money manager's waits run the windows' own waits, and everything the
// windows ask of the game, the sounds and the dealer's words are written
// down in order. The human sits in seat 1; time is virtual.
class MoneyWindowsTest : public ::testing::Test,
                         public MoneyWindowHost,
                         public MoneyListener,
                         public CharacterVoices,
                         public SoundEffectPlayer,
                         public TableEventsIgnored {
protected:
    GameClock::VirtualTime clock;
    std::unique_ptr<TableState> table = std::make_unique<TableState>();
    MoneyManager money;
    RollHistory history{table->historyCapacity};
    SeededRandom random{3};
    GameRooms rooms{{"Blue Night.jpg", "Green Apple.jpg", "Red Rock.jpg"}, "Blue Night.jpg"};
    MemorySettingsStore settings;
    QWidget surface;
    MoneyWindowParts parts{GameRecords{*table, money, history, random}, rooms, *this};
    MoneyManagerPanel* moneyPanel = nullptr;
    PreviousGamePanel* previousPanel = nullptr;
    WinGoalWindow* resultWindow = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        initTableState(*table, random);
        takeSeat(*table, 1);
        table->listeners.add(*this);
        money.listener = this;
        money.voices = this;
        money.settings = &settings;
        history.voices = this;
        surface.resize(1024, 768);
        moneyPanel = new MoneyManagerPanel(parts);
        previousPanel = new PreviousGamePanel(parts);
        resultWindow = new WinGoalWindow(parts);
        surface.show();
    }
    void TearDown() override { table->listeners.remove(*this); }

    // MoneyWindowHost
    QWidget& panelParent() override { return surface; }
    SoundEffectPlayer& soundEffects() override { return *this; }
    void moneyChanged() override { calls.push_back("money changed"); }
    void backToSignIn() override { calls.push_back("back to sign in"); }
    void explainMoneyManager() override { calls.push_back("money manager lesson"); }
    void explainPurse() override { calls.push_back("purse lesson"); }

    // MoneyListener
    void showMessage(const std::string& text) override { calls.push_back("message: " + text); }
    void bankrollAccepted() override { calls.push_back("bankroll accepted"); }
    Task<> askForBankroll() override { return moneyPanel->askForBankroll(); }
    void tableCleared() override { calls.push_back("table cleared"); }
    void newGameReady() override { calls.push_back("new game ready"); }
    void gameResultOpened() override { resultWindow->open(); }
    void gameResultClosed() override { calls.push_back("result closed"); }
    void roomChanged(const std::string& room) override { calls.push_back("room " + room); }
    Task<> askPreviousSessionAnswer() override { return previousPanel->askForAnswer(); }

    // CharacterVoices, SoundEffectPlayer and the table's sounds
    void sayText(const std::string& text, int) override { calls.push_back("say: " + text); }
    Task<> sayAndWait(const std::string& text, int slot, int) override {
        sayText(text, slot);
        co_return;
    }
    void stopCharacter(int) override {}
    void playSoundEffect(SoundEffect effect) override {
        calls.push_back("sound " + std::to_string(static_cast<int>(effect)));
    }
    void soundEffect(SoundEffect effect) override { playSoundEffect(effect); }

    template <class Control = QWidget>
    static Control& control(QWidget& root, const QString& name) {
        auto* found = root.findChild<Control*>(name);
        if (found == nullptr) throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }
    // A control of the two panels on the table (the result window, a child
    // of the table's window too, has controls of the same names).
    template <class Control = QWidget>
    Control& onTable(const QString& name) {
        for (QWidget* panel : {static_cast<QWidget*>(moneyPanel), static_cast<QWidget*>(previousPanel)})
            if (auto* found = panel->findChild<Control*>(name)) return *found;
        throw std::runtime_error("no control " + name.toStdString());
    }
    QString tableText(const QString& name) { return onTable<TextLabel>(name).text(); }
    template <class Control = QWidget>
    Control& inResult(const QString& name) { return control<Control>(*resultWindow, name); }
    static QString textOf(QWidget& root, const QString& name) { return control<TextLabel>(root, name).text(); }

    // An entry picked from a chooser's list, as the mouse picks it.
    static void pickEntry(QComboBox& chooser, int index) {
        chooser.setCurrentIndex(index);
        emit chooser.activated(index);
    }
    static void type(QComboBox& chooser, const QString& text) { chooser.setEditText(text); }

    // Runs `step` once events next run: how a test answers a window a flow waits on.
    void whenWaiting(std::function<void()> step) { QTimer::singleShot(0, &surface, std::move(step)); }

    void confirmBankroll(const std::string& text) { ASSERT_TRUE(pressBankrollOk(money, *table, text)); }
    bool heard(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

}  // namespace rollwell::testing
