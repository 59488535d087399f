#pragma once

#include <QObject>
#include <memory>

#include "bets/qt/bet_menu_controller.h"
#include "characters/qt/speech_for_characters.h"
#include "characters/qt/table_characters.h"
#include "engine/random_source.h"
#include "engine/table_state.h"
#include "history/roll_history.h"
#include "money/money_listener.h"
#include "money/money_manager.h"
#include "money/roll_recorder.h"
#include "money/room_rotation.h"
#include "players/computer_betting.h"
#include "settings/game_settings.h"
#include "settings/qt/qsettings_store.h"
#include "table/qt/display/display_backend.h"
#include "table/qt/display/display_mode_guard.h"
#include "table/qt/main_window.h"
#include "table/qt/roll/roll_controller.h"
#include "table/qt/room_pictures.h"
#include "table/qt/sound/wave_sound_service.h"
#include "table/qt/table_view/table_view.h"
#include "table/qt/table_window_services.h"
#include "table/qt/window_room_surface.h"
#include "table/rooms.h"

namespace rollwell {

// The whole game as one object: the process-wide records (table, money
// manager, history, computer players), the window and its table view, the
// sound and the display mode, the roll. It answers what the window and the
// rules ask of the rest of the game.
class TableGame final : public QObject,
                        private TableWindowServices,
                        private TableListener,
                        private MoneyListener {
    Q_OBJECT

public:
    // The settings live in the player's settings store, or in `settingsFile` when given.
    explicit TableGame(const QString& settingsFile = QString());
    ~TableGame() override;

    // The start-up: display mode, sound, settings, rooms, the opening title,
    // the room, the table ready for its first roll.
    void start();
    MainWindow& window() { return window_; }
    TableState& table() { return *table_; }
    RollController& roll() { return *roll_; }
    TableCharacters& characters() { return *characters_; }

private:
    void readSettings();
    void playOpeningTitle();
    void showRoom();
    void seatTheHuman();
    void showEverything();
    bool loadCharacters();
    std::unique_ptr<AnimatedCharacter> loadCharacter(const RosterEntry& entry, const QString& path);
    void showTableCharacters();

    // TableWindowServices
    void playSoundEffect(int number) override;
    void dealerSays(const std::string& text, bool wait) override;
    void stopDealer() override;
    void closeBetPanels() override;
    void noBetWarningChanged(bool checked) override;
    void resetGame() override;
    void turnLegendOptionOff() override;
    void windowMinimised() override;
    void windowRestored() override;
    void closeProgram() override;

    // TableListener
    void bankrollWarning() override;
    void soundEffect(int number) override;
    void diceThrown() override;
    void seatSettled(int seat) override;

    // MoneyListener
    void stopAllCharacters() override;
    void dealerSays(const std::string& text) override;

    SeededRandom random_;
    std::unique_ptr<TableState> table_;
    MoneyManager money_;
    RollHistory history_;
    RollRecorder recorder_;
    ComputerBetting computers_;
    GameRooms rooms_;
    RoomChooser roomChooser_;
    std::unique_ptr<QSettingsStore> settingsStore_;
    GameSettings settings_;
    RollOptions rollOptions_;
    WaveSoundService sound_;
    std::unique_ptr<DisplayBackend> displayBackend_;
    std::unique_ptr<DisplayModeGuard> displayGuard_;
    MainWindow window_;
    SpeechForCharacters speech_;
    std::unique_ptr<TableCharacters> characters_;
    TableView* view_;
    RoomPictures roomPictures_;
    std::unique_ptr<WindowRoomSurface> roomSurface_;
    std::unique_ptr<RollController> roll_;
    std::unique_ptr<BetMenuController> betMenu_;
    bool closed_ = false;
};

}  // namespace rollwell
