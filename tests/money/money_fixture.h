#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random_source.h"
#include "engine/roll_cycle.h"
#include "engine/table_state.h"
#include "history/roll_history.h"
#include "money/bankroll_panel.h"
#include "money/goal_amounts.h"
#include "money/money_check.h"
#include "money/money_manager.h"
#include "money/new_game.h"
#include "money/roll_recorder.h"
#include "money/room_rotation.h"
#include "support/memory_settings_store.h"
#include "base/character_voices.h"
#include "support/table_rolls.h"

namespace rollwell {


// What the window and the dealer were asked to do, in order. A wait runs the
// player's answer given for it, as the window's event loop would.
struct HeardEvents final : MoneyListener, CharacterVoices {
    std::vector<std::string> said;
    std::vector<std::string> messages;
    std::vector<std::string> rooms;
    int bankrollWaits = 0;
    int bankrollsAccepted = 0;
    int resultWindowsOpened = 0;
    std::function<void()> answerBankrollWait = [] {};
    std::function<void()> answerPreviousSession = [] {};

    void sayText(const std::string& text, int) override { said.push_back(text); }
    Task<> sayAndWait(const std::string& text, int slot, int) override {
        sayText(text, slot);
        co_return;
    }
    void stopCharacter(int) override {}
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void bankrollAccepted() override { ++bankrollsAccepted; }
    Task<> askForBankroll() override {
        ++bankrollWaits;
        answerBankrollWait();
        co_return;
    }
    void tableCleared() override {}
    void newGameReady() override {}
    void gameResultOpened() override { ++resultWindowsOpened; }
    void gameResultClosed() override {}
    void roomChanged(const std::string& room) override { rooms.push_back(room); }
    Task<> askPreviousSessionAnswer() override {
        answerPreviousSession();
        co_return;
    }
};

// The human at seat 1 of a fresh table, with a money manager and a roll
// history that every roll books into, as the game wires them.
class MoneyTable : public ::testing::Test {
protected:
    static constexpr int human = 0;

    MoneyTable() {
        initTableState(table, random);
        takeSeat(table, human);
        money.listener = &heard;
        money.voices = &heard;
        money.settings = &settings;
        history.voices = &heard;
    }

    void confirmBankroll(const std::string& dollars) { ASSERT_TRUE(pressBankrollOk(money, table, "$ " + dollars)); }
    void setGoals(int winPercent, int lossPercent) {
        moveGoalSlider(money, table, Goal::win, winPercent);
        moveGoalSlider(money, table, Goal::loss, lossPercent);
    }
    void bet(int slot, std::int64_t dollars, int seat = human) {
        table.seat(seat).bets[slot] = Money::dollars(dollars);
    }
    // A roll as the window plays it, up to the money manager's check.
    GameVerdict roll(int die1, int die2) {
        playRoll(table, die1, die2);
        return checkMoneyManager(money, table);
    }
    std::string setting(const char* key) const { return settings.readSetting("parameters", key); }

private:
    std::unique_ptr<TableState> owned_ = std::make_unique<TableState>();

protected:
    TableState& table = *owned_;
    MoneyManager money;
    RollHistory history{table.historyCapacity};
    SeededRandom random{3};
    RollRecorder recorder{table, history, money};
    HeardEvents heard;
    MemorySettingsStore settings;
    GameRecords game{table, money, history, random};
    GameRooms rooms{{"Blue Night 1.jpg", "Green Apple 0.jpg", "Red Rock 2.jpg"}, "Green Apple 0.jpg"};
};


}  // namespace rollwell
