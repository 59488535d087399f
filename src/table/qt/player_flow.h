#pragma once

#include <QObject>
#include <array>
#include <filesystem>
#include <memory>

#include "base/task.h"
#include "engine/seats.h"
#include "money/new_game.h"
#include "money/money_listener.h"
#include "money/player_lock.h"
#include "money/qt/money_window_host.h"
#include "signin/qt/sign_in_host.h"

namespace rollwell {

class FileProblemNotices;
class GuidedLessons;
class MainWindow;
class MoneyManagerPanel;
class PictureHolder;
class LessonStage;
class PreviousGamePanel;
class SettingsStore;
class SignInController;
class TableCharacters;
class TableScreen;
class WaveSoundService;
class WinGoalWindow;
struct GameRooms;
struct GameSettings;

struct PlayerFlowParts {
    GameRecords game;
    GameRooms& rooms;
    MainWindow& window;
    TableScreen& screen;
    TableCharacters& characters;
    WaveSoundService& sound;
    SettingsStore& settings;
    FileProblemNotices& fileProblems;
    LessonStage& lessonStage;
    const GameSettings& gameSettings;  // the background sound
    std::filesystem::path dataFolder;
};

// The player's side of the game: signing in and taking a seat, the
// bankroll, the previous session, the game's end and the next game, the
// purse file and the lock on the player's files.
class PlayerFlow final : public QObject,
                         private SignInHost,
                         private MoneyWindowHost,
                         public MoneyListener {
    Q_OBJECT

public:
    explicit PlayerFlow(PlayerFlowParts parts);
    ~PlayerFlow() override;

    SignInController& signIn() { return *signIn_; }
    MoneyManagerPanel& moneyPanel() { return *moneyPanel_; }
    bool signInStepShowing() const;
    // The result window's OK has counted the game and started the next.
    Task<> gameResultAnswered();

signals:
    // The table moved to another room: its colours and pictures apply.
    void roomToShow();
    // The seated player's chip, for the bet-amount panel.
    void humanChipShown(const PictureHolder& seatChip);
    // The result window's OK started the next game: the bet menu shows it.
    void nextGameStarted();

public:
    // The purse is written and the player's files let go; nothing is told
    // of a save that fails as the program closes.
    void close();

private:
    void startPlay();
    void writePlayerPurse();
    Task<> chooseSeatBankroll();
    void showNextGame();

    // SignInHost
    QWidget& signInParent() override;
    TableState& table() override { return p_.game.table; }
    MoneyManager& money() override { return p_.game.money; }
    SettingsStore& settings() override { return p_.settings; }
    CharacterVoices& voices() override;
    SoundService& sound() override;
    std::filesystem::path dataFolder() override { return p_.dataFolder; }
    std::string computerPlayerName(int seat) override;
    PlayerClaim claimPlayer(const std::string& playerName) override;
    void reportFileProblem(const std::string& text) override;
    void showErrorMessage(const std::string& text) override;
    void showMoneyPanels() override;
    void showPurseLabels() override;
    void hideSeatChips() override;
    void showSeatChip(int seat, QPoint topLeft) override;
    void showHumanChip(int seat) override;
    void setLegendName(int seat, const std::string& name) override;
    void setStatisticsHeading(const std::string& text) override;
    void openMoneyManager() override;

    // MoneyWindowHost
    QWidget& panelParent() override;
    SoundEffectPlayer& soundEffects() override;
    void moneyChanged() override;
    void backToSignIn() override;
    void explainMoneyManager() override;
    void explainPurse() override;

    // MoneyListener
    void showMessage(const std::string& text) override;
    void bankrollAccepted() override;
    Task<> askForBankroll() override;
    void tableCleared() override;
    void newGameReady() override;
    void gameResultOpened() override;
    void gameResultClosed() override {}  // the window has hidden itself by then
    void roomChanged(const std::string& room) override;
    Task<> askPreviousSessionAnswer() override;

    PlayerFlowParts p_;
    std::unique_ptr<SignInController> signIn_;
    MoneyManagerPanel* moneyPanel_ = nullptr;
    PreviousGamePanel* previousGame_ = nullptr;
    WinGoalWindow* winGoal_ = nullptr;
    std::array<PictureHolder*, seatCount> seatChips_{};
    PlayerLock playerLock_;
    bool closed_ = false;
};

}  // namespace rollwell
