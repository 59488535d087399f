/*
 * Sets up sign-in tests. WindowSteps stands in for the sign-in's window: it logs each step it is
 * asked to take, every message, each player it is asked to claim and every file problem.
 * SignInTest builds a seeded table and a money manager that shares the fixture's heard-events log
 * and in-memory settings store. It also builds a SignInRecords over all of these and a temporary
 * data folder. Helpers write a sign-in list or purse file into that folder and read the list back,
 * so a test can arrange files, run the records, then check what was said, played and shown.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/random_source.h"
#include "engine/table_state.h"
#include "money/money_fixture.h"
#include "money/money_manager.h"
#include "money/player_file_purse.h"
#include "money/player_file_sign_in.h"
#include "money/previous_session.h"
#include "money/temp_folder.h"
#include "signin/sign_in_listener.h"
#include "signin/sign_in_records.h"
#include "signin/sign_in_state.h"
#include "support/memory_settings_store.h"
#include "support/sound_log.h"

namespace rollwell::testing {

// The window's steps the sign-in asked for, in order.
struct WindowSteps final : SignInListener {
    std::vector<std::string> steps;
    std::vector<std::string> messages;

    void showErrorMessage(const std::string& text) override { messages.push_back(text); }
    PlayerClaim claimPlayer(const std::string& playerName) override {
        claimed.push_back(playerName);
        // A name equal to heldElsewhere is refused as held by another copy, and every other name
        // gets claimAnswer, so a test steers claims with these two fields.
        if (playerName == heldElsewhere) return {PlayerClaimResult::heldByAnotherCopy, {}};
        return claimAnswer;
    }
    void reportFileProblem(const std::string& text) override { fileProblems.push_back(text); }
    std::vector<std::string> claimed;
    std::string heldElsewhere;  // a player another copy of the game holds
    PlayerClaim claimAnswer{PlayerClaimResult::held, {}};  // for every other player
    std::vector<std::string> fileProblems;
    void moneyPanelsShown() override { steps.push_back("money panels"); }
    void nameBoxDarkened() override { steps.push_back("dark blue"); }
    void purseLabelsChanged() override { steps.push_back("purse labels"); }
    void seatChoiceOffered() override { steps.push_back("seats offered"); }
    void seatChoiceWithdrawn() override { steps.push_back("seats withdrawn"); }
    // Finishes at once, so a sign-in that waits for the sound goes straight on and leaves only
    // this step in the log.
    Task<> soundEffectEnded() override {
        steps.push_back("sound waited");
        co_return;
    }
    void seatsNamed(int humanSeat) override {
        steps.push_back("seats named " + std::to_string(seatNumber(humanSeat)));
    }
    void moneyManagerOpened() override { steps.push_back("money manager"); }
};

inline const SeatNames computerNames{"Hal", "Mary", "Marvin", "Marty", "Mona", "Jan"};

// A fresh table with nobody seated, an empty data folder and an empty settings store.
class SignInTest : public ::testing::Test {
protected:
    SignInTest() {
        // Seed 1 lays out the same table in every test.
        SeededRandom random(1);
        initTableState(table, random);
        // The sound log listens for the fixture's whole life; the destructor removes it before the
        // members, the table among them, are destroyed.
        table.listeners.add(sounds);
        money.listener = &heard;
        money.voices = &heard;
        money.settings = &settings;
    }
    ~SignInTest() override { table.listeners.remove(sounds); }

    const std::filesystem::path& folder() const { return data.path(); }
    std::vector<std::string> listedInFile() const { return readSignInList(folder()).names(); }
    void listNames(std::initializer_list<const char*> names) {
        SignInList list;
        for (const char* name : names) list.add(name);
        writeSignInList(folder(), list);
    }
    void storePurse(const std::string& name, Money purse, int session, int won, int lost) {
        writePurseFile(folder(), name, PurseRecord{purse, {}, session, won, lost}, "12/31/2025", false);
    }
    bool said(const std::string& text) const {
        return std::find(heard.said.begin(), heard.said.end(), text) != heard.said.end();
    }
    // Clears what was said, the sounds played and the window's steps, but keeps messages, claims
    // and file problems.
    void clearHeard() {
        heard.said.clear();
        sounds.played.clear();
        window.steps.clear();
    }

    // Declared before records, so the folder already exists when records is built from its path.
    TempFolder data;

private:
    std::unique_ptr<TableState> owned_ = std::make_unique<TableState>();

protected:
    TableState& table = *owned_;
    MoneyManager money;
    MemorySettingsStore settings;
    HeardEvents heard;
    SoundLog sounds;
    WindowSteps window;
    SignInState state;
    // Built last, after every member it refers to has been initialised in declaration order.
    SignInRecords records{table, money, settings, heard, window, data.path()};
};

}  // namespace rollwell::testing
