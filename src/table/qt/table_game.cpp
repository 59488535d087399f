#include "table/qt/table_game.h"

#include "characters/roster.h"
#include "engine/sound_effects.h"

#include <QCoreApplication>
#include <algorithm>
#include <QDateTime>
#include <QMessageBox>

#include "characters/dealer_messages.h"
#include "characters/qt/character_actor.h"
#include "characters/qt/character_file_reading.h"
#include "money/bankroll_chooser.h"
#include "money/bankroll_panel.h"
#include "money/money_status.h"
#include "money/new_game.h"
#include "settings/setting_values.h"
#include "table/qt/display/display_mode_exit.h"
#include "table/qt/display/mode_change_refusal_box.h"
#include "table/qt/display/platform_display_backend.h"
#include "table/qt/game_clock.h"
#include "table/qt/panels/bet_menu_panel.h"
#include "table/qt/panels/legend_panel.h"
#include "table/qt/panels/money_display_panel.h"
#include "table/qt/panels/money_out_panel.h"
#include "table/qt/panels/periphery_panel.h"
#include "table/qt/panels/purse_panel.h"
#include "table/qt/panels/statistics_panel.h"
#include "table/qt/panels/table_pictures.h"
#include "table/qt/room_applying.h"
#include "table/qt/widgets/button_3d.h"
#include "table/qt/widgets/picture_holder.h"
#include "table/qt/widgets/text_label.h"

namespace rollwell {

namespace {

constexpr int titleTop = 350;
constexpr int firstSeat = 1;
const char* const bankrollWarningText = "Be careful, \\pau=600\\your bets are more than your bank roll.";

std::uint64_t timeOfDaySeed() { return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()); }

}  // namespace

TableGame::TableGame(const QString& settingsFile)
    : random_(timeOfDaySeed()),
      table_(std::make_unique<TableState>()),
      history_(table_->historyCapacity),
      recorder_(*table_, history_, money_),
      settingsStore_(settingsFile.isEmpty() ? std::make_unique<QSettingsStore>()
                                            : std::make_unique<QSettingsStore>(settingsFile)),
      speech_(random_),
      view_(nullptr),
      roomPictures_(QCoreApplication::applicationDirPath()) {
    view_ = new TableView(&window_, random_, sound_);
    characters_ = std::make_unique<TableCharacters>(
        *table_, sound_, random_,
        [this](const RosterEntry& entry, const QString& path) { return loadCharacter(entry, path); });
    roomSurface_ = std::make_unique<WindowRoomSurface>(window_, *view_, *table_);
    roll_ = std::make_unique<RollController>(RollParts{*table_, money_, computers_, random_, window_, *view_, sound_,
                                                       *characters_, *this, rollOptions_});
    table_->listener = this;
    money_.listener = this;
    money_.settings = settingsStore_.get();
    window_.attach(*table_, *this);
    betMenu_ = std::make_unique<BetMenuController>(
        window_, *table_, static_cast<TableWindowServices&>(*this), [this] { roll_->rollDice(); },
        [this] { view_->refresh(*table_); });
}

TableGame::~TableGame() { closeProgram(); }

void TableGame::start() {
    displayBackend_ = platformDisplayBackend();
    displayGuard_ = std::make_unique<DisplayModeGuard>(
        *displayBackend_, [this](const ModeChangeRefusal& refusal) {
            characters_->hideCentreCharacters();
            showModeChangeRefusal(refusal, &window_);
            characters_->showCentreCharacters();
        });
    displayGuard_->start();
    giveBackDisplayModeAtEveryExit(*displayGuard_);

    table_->historyCapacity = 1000;
    initTableState(*table_, random_);
    readSettings();
    roomChooser_ = roomChooser(roomPictures_.roomFileNames());
    rooms_.names = roomChooser_.fileNames;

    window_.setBackgroundPicture(QPixmap(tablePicturePath("splash.jpg")));
    window_.show();
    GameClock::pumpEvents();
    playOpeningTitle();
    window_.placeSmallTableSign();
    view_->refresh(*table_);
    if (!loadCharacters()) return;
    GameClock::waitMilliseconds(1000);
    showRoom();
    characters_->walkIn();
    showTableCharacters();
    seatTheHuman();
    showEverything();
    characters_->startIdleGestures();
    characters_->startThoughts(QCoreApplication::applicationDirPath() + "/thoughts", "Player");
    characters_->dealerSays(dealerMessage(4, "", {}), false);
}

// Every character of the roster into its slot at home; a roster short of
// the files ends the game with the message.
bool TableGame::loadCharacters() {
    CharacterOptions options;
    options.soundEffectsOn = settings_.characterSoundEffects;
    options.characterComments = settings_.characterCommentsOn;
    const QString players = QCoreApplication::applicationDirPath() + "/players";
    if (characters_->load(players, settings_.charactersUsed, options)) return true;
    QMessageBox::critical(&window_, "1 Rollwell Game", QString::fromUtf8(missingCharactersMessage.data(),
                                                                          static_cast<int>(missingCharactersMessage.size())));
    window_.close();
    return false;
}

std::unique_ptr<AnimatedCharacter> TableGame::loadCharacter(const RosterEntry& entry, const QString& path) {
    CharacterFileResult file = readCharacterFile(path);
    if (!file.character) return nullptr;
    auto actor = std::make_unique<CharacterActor>(entry.slot, QString::fromStdString(entry.id), *file.character,
                                                  speech_, &window_);
    connect(actor.get(), &CharacterActor::dragCompleted, this, [this](int slot) {
        characters_->moveCharacterHome(slot);
        characters_->showCharacter(slot);
    });
    return actor;
}

// The players and the crew at the table; the start-up hold keeps the dealer
// and boxman back until the boxman is first asked for.
void TableGame::showTableCharacters() {
    for (int slot = 1; slot <= stickmanSlot; ++slot) characters_->showCharacter(slot);
}

void TableGame::readSettings() {
    settings_ = readStartupSettings(*settingsStore_);
    sound_.applyGameVolume(settings_.gameVolume);
    speech_.setGameVolume(sound_.outputVolume());
    rollOptions_.noBetWarning = settings_.noBetWarning;
    rollOptions_.noDealerResults = settings_.noDealerResults;
    rollOptions_.playerThoughts = settings_.playerThoughtsOn;
    rooms_.current = settings_.crapsRoom;
    money_.skipMoneyManager = settings_.skipMoneyManager;
    money_.winGoalPercent = static_cast<int>(settings_.winGoalPercent.wholeDollars());
    money_.lossLimitPercent = static_cast<int>(settings_.lossLimitPercent.wholeDollars());
}

// The sign shows the big title over a dark green table while the title tune plays.
void TableGame::playOpeningTitle() {
    PictureHolder& sign = window_.smallTableSign();
    sign.setPicture(roomPictures_.tableSign(0));
    sound_.playSoundEffect(sound::title);
    GameClock::waitMilliseconds(500);
    window_.setBackgroundPicture(QPixmap());
    sign.setPicture(QPixmap(tablePicturePath("title_large.png")));
    sign.move((MainWindow::tableWidth - sign.pictureWidth()) / 2, titleTop);
    sign.show();
    sign.raise();
    GameClock::waitMilliseconds(3000);
    sign.hide();
    sign.setPicture(roomPictures_.tableSign(tableSignScheme(roomColourScheme(rooms_.current))));
    window_.titles().gameName[1]->show();
}

void TableGame::showRoom() { applyRoom(rooms_.current, roomPictures_, *roomSurface_, sound_); }

// Until the sign-in panel seats the player, the human plays seat 1 with a
// fresh player's bankroll.
void TableGame::seatTheHuman() {
    takeSeat(*table_, firstSeat);
    const auto choice = std::find(bankrollChoices.begin(), bankrollChoices.end(), 300);
    pickBankrollChoice(money_, *table_, static_cast<int>(choice - bankrollChoices.begin()));
    pressBankrollOk(money_, *table_, money_.labels.chooserText);
    showSessionCounts(money_, *table_);
    characters_->showCharacter(boxmanSlot);
}

void TableGame::showEverything() {
    window_.betMenu().show();
    window_.statistics().show();
    window_.legend().show();
    window_.purse().show();
    window_.moneyOut().show();
    window_.moneyDisplay().show();
    for (int i = 0; i < 2; ++i) window_.periphery(i).show();
    window_.showTable(*table_);
    window_.showMoney(money_.labels);
    window_.smallTableSign().show();
    view_->refresh(*table_);
    view_->placeDiceAtShooter(*table_);
}

void TableGame::playSoundEffect(int number) { sound_.playSoundEffect(number); }

void TableGame::dealerSays(const std::string& text, bool wait) { characters_->dealerSays(text, wait); }

void TableGame::stopDealer() { characters_->stopCharacter(dealerSlot); }

void TableGame::closeBetPanels() { betMenu_->closeBetPanels(); }

void TableGame::noBetWarningChanged(bool checked) {
    rollOptions_.noBetWarning = checked;
    characters_->showCharacter(1);
    writeSwitch(*settingsStore_, setting::noBetWarning, checked);
}

void TableGame::resetGame() {
    resetMoneyEffects(GameRecords{*table_, money_, history_, random_});
    view_->refresh(*table_);
    window_.showTable(*table_);
    window_.showMoney(money_.labels);
}

void TableGame::turnLegendOptionOff() { settings_.showBetActionsStored = false; }

void TableGame::windowMinimised() {
    if (displayGuard_) displayGuard_->minimised();
    sound_.stopBackgroundSound();
    characters_->hideCharacter(99);
}

void TableGame::windowRestored() {
    if (displayGuard_) displayGuard_->restored();
    if (settings_.backgroundSoundsOn && money_.bankrollConfirmed) sound_.startBackgroundSound(settings_.backgroundIntensity);
    showTableCharacters();
}

// Settings, volume and display mode are given back once, however the game ends.
void TableGame::closeProgram() {
    if (closed_) return;
    closed_ = true;
    characters_->hideCharacter(99);
    settings_.gameVolume = sound_.outputVolume();
    writeExitSettings(*settingsStore_, settings_);
    sound_.restoreStartVolume();
    if (displayGuard_) displayGuard_->exit();
}

void TableGame::bankrollWarning() {
    characters_->stopCharacter(dealerSlot);
    dealerSays(bankrollWarningText, false);
}

void TableGame::soundEffect(int number) { sound_.playSoundEffect(number); }
void TableGame::diceThrown() { recorder_.diceThrown(); }
void TableGame::seatSettled(int seat) { recorder_.seatSettled(seat); }

void TableGame::stopAllCharacters() { characters_->stopAllCharacters(); }

void TableGame::dealerSays(const std::string& text) { dealerSays(text, false); }

}  // namespace rollwell
