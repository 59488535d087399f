/*
 * Declares the table in its role as the bet menu's window. The parts struct bundles what the
 * window forwards to, and the class keeps a copy of it. Because the members are references, every
 * object passed in must outlive the window.
 */
#pragma once

#include "bets/qt/bet_window.h"

namespace rollwell {

class LessonStage;
class MainWindow;
class MoneyManagerPanel;
class OptionsController;
class RollController;
class SettingsStore;
class TableCharacters;
class TableScreen;
class TableView;
struct MoneyManager;
struct TableState;

struct TableBetWindowParts {
    MainWindow& window;
    TableScreen& screen;
    TableView& view;
    TableState& table;
    // The money manager is const: the window only reads from it whether the bankroll is confirmed.
    const MoneyManager& money;
    TableCharacters& characters;
    SettingsStore& settings;
    OptionsController& options;
    LessonStage& lessons;
    MoneyManagerPanel& moneyPanel;
    RollController& roll;
};

// The table as the bet menu's window: what the menu and its panels ask of
// the game around them.
class TableBetWindow final : public BetWindow {
public:
    explicit TableBetWindow(TableBetWindowParts parts) : p_(parts) {}

    QWidget& panelParent() override;
    BetMenuPanel& betMenuPanel() override;
    void hideRollResults() override;
    void tableChanged() override;
    Task<> rollDice() override;
    CharacterVoices& voices() override;
    void takeBackYesNo() override;
    void closeOptionsPanel() override;
    SettingsStore& settings() override { return p_.settings; }
    bool moneyManagerOpen() const override;
    bool betLessonPending() const override;
    void propositionMenuOpened() override;
    void propositionBoxClicked() override;
    void betAmountClicked() override;
    void diceBackToShooter() override;
    void playHumanBetGesture() override;

private:
    // Set once in the constructor and never reassigned.
    TableBetWindowParts p_;
};

}  // namespace rollwell
