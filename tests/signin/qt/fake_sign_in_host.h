/*
 * Provides FakeSignInHost, a SignInHost for sign-in tests. It hands out a real table state, a
 * money manager and an in-memory settings store, and records each request the sign-in makes in
 * plain fields a test can inspect. The constructor wires these parts to each other, so one object
 * carries everything a sign-in needs.
 */
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/random_source.h"
#include "engine/table_state.h"
#include "kit/qt/fake_sound_service.h"
#include "money/money_fixture.h"
#include "money/money_manager.h"
#include "money/previous_session.h"
#include "money/temp_folder.h"
#include "signin/qt/sign_in_host.h"
#include "signin/qt/sign_in_places.h"
#include "support/memory_settings_store.h"
#include "support/sound_log.h"

namespace rollwell::testing {

// A bare 1024 by 768 table with the records the sign-in works on, writing
// down what the sign-in asks of the game. The previous-session question is
// answered "Keep Purse".
class FakeSignInHost final : public SignInHost {
public:
    FakeSignInHost() {
        tableWidget.resize(signInPlaces::tableWidth, signInPlaces::tableHeight);
        // A fixed seed makes the initial table state the same on every run.
        SeededRandom random(1);
        initTableState(*tableState, random);
        // The sound log is registered as a table listener here and removed in the destructor,
        // whose body runs while both members still exist.
        tableState->listeners.add(sounds);
        // The money manager's listener and voices both go to the same recorder, and its settings
        // go to the in-memory store.
        moneyManager.listener = &heard;
        moneyManager.voices = &heard;
        moneyManager.settings = &store;
        // Captures this, so the answer always acts on this host's own money manager and table.
        heard.answerPreviousSession = [this] { pressKeepPurse(moneyManager, *tableState); };
    }
    ~FakeSignInHost() override { tableState->listeners.remove(sounds); }

    QWidget tableWidget;
    std::unique_ptr<TableState> tableState = std::make_unique<TableState>();
    MoneyManager moneyManager;
    MemorySettingsStore store;
    HeardEvents heard;
    SoundLog sounds;
    FakeSoundService soundService;
    TempFolder data;

    std::vector<std::string> errorMessages;
    int moneyPanelShows = 0;
    int purseLabelShows = 0;
    int seatChipHides = 0;
    // The arrays are sized seatCount + 1 so a seat number indexes them directly and index 0 is
    // unused. at() throws for a seat outside that range.
    std::array<std::optional<QPoint>, seatCount + 1> seatChipAt{};
    int humanChipSeat = 0;
    std::array<std::string, seatCount + 1> legendNames{};
    std::string statisticsHeading;
    int moneyManagerOpens = 0;

    QWidget& signInParent() override { return tableWidget; }
    TableState& table() override { return *tableState; }
    MoneyManager& money() override { return moneyManager; }
    SettingsStore& settings() override { return store; }
    CharacterVoices& voices() override { return heard; }
    SoundService& sound() override { return soundService; }
    std::filesystem::path dataFolder() override { return data.path(); }
    std::string computerPlayerName(int seat) override {
        // Seat 0, and any seat past the six named ones, gives an empty name.
        static const std::array<std::string, seatCount + 1> names{"", "Hal", "Mary", "Marvin", "Marty", "Mona", "Jan"};
        return names.at(static_cast<std::size_t>(seat));
    }

    void showErrorMessage(const std::string& text) override { errorMessages.push_back(text); }
    // Every claim is answered held, whatever name is passed.
    PlayerClaim claimPlayer(const std::string&) override { return {PlayerClaimResult::held, {}}; }
    void reportFileProblem(const std::string& text) override { fileProblems.push_back(text); }
    std::vector<std::string> fileProblems;
    void showMoneyPanels() override { ++moneyPanelShows; }
    void showPurseLabels() override { ++purseLabelShows; }
    void hideSeatChips() override {
        ++seatChipHides;
        // Hiding clears every recorded chip position as well as counting the call.
        seatChipAt = {};
    }
    void showSeatChip(int seat, QPoint topLeft) override { seatChipAt.at(static_cast<std::size_t>(seat)) = topLeft; }
    void showHumanChip(int seat) override { humanChipSeat = seat; }
    void setLegendName(int seat, const std::string& name) override {
        legendNames.at(static_cast<std::size_t>(seat)) = name;
    }
    void setStatisticsHeading(const std::string& text) override { statisticsHeading = text; }
    void openMoneyManager() override { ++moneyManagerOpens; }
};

}  // namespace rollwell::testing
