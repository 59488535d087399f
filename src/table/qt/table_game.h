#pragma once

#include <QObject>
#include <optional>
#include <cstdint>
#include <memory>

#include "bets/qt/bet_menu_controller.h"
#include "characters/qt/speech_for_characters.h"
#include "characters/qt/table_characters.h"
#include "engine/dice_source.h"
#include "engine/random_source.h"
#include "engine/table_state.h"
#include "history/roll_history.h"
#include "kit/qt/sound/wave_sound_service.h"
#include "lessons/guided_lessons.h"
#include "money/money_manager.h"
#include "money/qt/file_problem_notices.h"
#include "money/roll_recorder.h"
#include "money/room_rotation.h"
#include "players/computer_betting.h"
#include "settings/game_settings.h"
#include "settings/qt/qsettings_store.h"
#include "signin/qt/sign_in_controller.h"
#include "table/qt/display/display_backend.h"
#include "table/qt/display/display_mode_guard.h"
#include "table/qt/main_window.h"
#include "table/qt/player_flow.h"
#include "table/qt/lesson_stage.h"
#include "table/qt/roll/roll_controller.h"
#include "table/qt/room_pictures.h"
#include "table/qt/table_bet_window.h"
#include "table/qt/table_screen.h"
#include "table/qt/table_view/table_view.h"
#include "table/qt/table_window_services.h"
#include "table/qt/window_room_surface.h"
#include "table/rooms.h"

class QCheckBox;

namespace rollwell {

class HistoryCommand;
class MoneyManagerPanel;
class HelpPause;
class OptionsController;
class PictureHolder;
class PreviousGamePanel;
class TableChange;
class WinGoalLookalike;
class WinGoalWindow;

// How a game starts: where its settings live and what drives its chance.
struct GameSetup {
    QString settingsFile;    // empty: the player's own settings store
    QString dataFolder;      // the players' files; empty: the game's own "Data" folder
    std::uint64_t seed = 0;  // the same seed and the same clicks give the same game
    DiceSource* dice = nullptr;  // given dice; none: drawn from the seeded chance
    // How much the application's drawing was scaled over the desktop's own
    // ratio before the game was made (TableApplication); 1: not at all.
    double scaleOverDesktop = 1;

    // A game seeded from the time of day.
    static GameSetup fromClock();
};

// The whole game, assembled: it makes the records (table, money manager,
// history, computer players), the window and its table view, the sound and
// the display mode, and the controllers that answer the parts (the player's
// flow, the options, the lessons, the bet menu's window, the roll), and
// connects them. It answers the window's own services itself: the start-up,
// minimising, Reset and closing.
class TableGame final : public QObject,
                        private TableWindowServices,
                        private TableListener {
    Q_OBJECT

public:
    explicit TableGame(const GameSetup& setup);
    ~TableGame() override;

    // The start-up: display mode, sound, settings, rooms, then as a flow the
    // opening title, the room and the crew coming in, up to the sign-in.
    void start();
    MainWindow& window() { return window_; }
    TableState& table() { return *table_; }
    const MoneyManager& money() const { return money_; }
    SignInController& signIn() { return player_->signIn(); }
    RollController& roll() { return *roll_; }
    // How the screen was taken at start; only after start().
    const DisplayFit& displayFit() const { return displayGuard_->fit(); }
    TableCharacters& characters() { return *characters_; }
    BetMenuController& betMenu() { return *betMenu_; }

signals:
    // The start-up is over: the sign-in is up.
    void signInOpened();

private:
    void readSettings();
    Task<> openTheTable();
    Task<> playOpeningTitle();
    Task<> resetFlow();
    void showRoom();
    void showEverything();
    void loadCharacters();
    LoadedCharacter loadCharacter(const RosterEntry& entry, const QString& path);
    void showTableCharacters();
    // The options' wiring (table_game_options.cpp).
    void connectOptions();
    void setUpOptions();
    // "Same Bets" (table_game_again.cpp).
    void buildSameBetsAgain();
    void betSameAgain();

    // TableWindowServices
    void closeBetPanels() override;
    void showBetMenuNormalColours() override;
    void noBetWarningChanged(bool checked) override;
    void closeOptionsPanel() override;
    void endLessonForRoll() override;
    bool rollUnderWay() const override;
    Task<> gameResultAnswered() override;
    void resetGame() override;
    void turnLegendOptionOff() override;
    void windowMinimised() override;
    void windowRestored() override;
    void closeProgram() override;

    // TableListener: the window's part; the recorder books the rest.
    void bankrollWarning() override;
    void soundEffect(SoundEffect effect) override;
    void commissionCharged(int, int, Money) override {}
    void seatSettled(int) override {}
    void diceThrown() override {}

    // The rules' chance (shooters, computer players, dice) apart from the
    // looks' (speech alternatives, the dice's bounces, chatter, thoughts),
    // so timers firing at other moments never change the game.
    SeededRandom rules_;
    SeededRandom looks_;
    RandomDice randomDice_;
    DiceSource& dice_;
    std::unique_ptr<TableState> table_;
    MoneyManager money_;
    RollHistory history_;
    RollRecorder recorder_;
    ComputerBetting computers_;
    GameRooms rooms_;
    RoomChooser roomChooser_;
    std::unique_ptr<QSettingsStore> settingsStore_;
    GameSettings settings_;
    WaveSoundService sound_;
    std::unique_ptr<DisplayBackend> displayBackend_;
    std::unique_ptr<DisplayModeGuard> displayGuard_;
    MainWindow window_;
    SpeechForCharacters speech_;
    std::unique_ptr<TableCharacters> characters_;
    TableView* view_;
    std::unique_ptr<TableScreen> screen_;
    RoomPictures roomPictures_;
    std::unique_ptr<WindowRoomSurface> roomSurface_;
    std::unique_ptr<TableBetWindow> betWindow_;
    std::unique_ptr<BetMenuController> betMenu_;
    std::unique_ptr<TableChange> tableChange_;
    std::unique_ptr<RollController> roll_;
    std::unique_ptr<PlayerFlow> player_;
    OptionsController* options_ = nullptr;
    HelpPause* helpPause_ = nullptr;
    std::unique_ptr<LessonStage> lessonStage_;
    std::unique_ptr<HistoryCommand> historyCommand_;
    FileProblemNotices fileProblems_{window_};
    std::filesystem::path dataFolder_;
    bool closed_ = false;
    double scaleOverDesktop_;
};

}  // namespace rollwell
