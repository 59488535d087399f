/*
 * Assembles and runs the whole game. The constructor builds the seeded chance, the table state,
 * money, history and recorder, then the window, view, characters and the controllers, each given
 * references to parts already made, and wires their signals together. start() takes the display
 * mode, reads the settings, plays the stored table and sets up rooms and options, shows the window
 * and launches openTheTable as a flow that plays the title, loads and walks in the characters and
 * opens the sign-in. The window's services are answered here; closeProgram runs its work once,
 * from the service or the destructor, writing settings and giving back volume and display mode.
 */
#include "table/qt/table_game.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>

#include "base/character_voices.h"
#include "characters/roster.h"

#include "characters/qt/character_actor.h"
#include "characters/qt/character_file_reading.h"
#include "money/new_game.h"
#include "money/qt/data_folder.h"
#include "money/record_file_io.h"
#include "settings/setting_values.h"
#include "settings/settings_file_message.h"
#include "table/qt/display/display_mode_exit.h"
#include "table/qt/display/mode_change_refusal_box.h"
#include "table/qt/display/platform_display_backend.h"
#include "table/qt/background_sound.h"
#include "table/qt/history_command.h"
#include "kit/qt/flow_waits.h"
#include "bets/qt/amount_panels.h"
#include "bets/qt/bet_menu_panel.h"
#include "table/qt/panels/legend_panel.h"
#include "table/qt/panels/statistics_panel.h"
#include "settings/qt/options_controller.h"
#include "kit/qt/asset_folders.h"
#include "table/qt/room_applying.h"
#include "table/qt/table_change.h"
#include "table/qt/table_keys.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/text_label.h"
#include "money/qt/money_manager_panel.h"

namespace rollwell {

namespace {

constexpr int titleTop = 350;
// The looks draw from their own sequence, a fixed step away from the rules'.
constexpr std::uint64_t looksSeedStep = 0x9e3779b97f4a7c15ULL;
const char* const bankrollWarningText = "Be careful, \\pau=600\\your bets are more than your bank roll.";

}  // namespace

// The seed is the clock's milliseconds since the epoch, so games started at different milliseconds
// differ; every other field keeps its default: the player's settings store, the game's data
// folder, dice drawn from the seed and a scale of 1.
GameSetup GameSetup::fromClock() {
    return {.seed = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())};
}

// Initialisation follows the members' declared order. rules_ exists before randomDice_ draws from
// it, and table_ is made before history_ reads its historyCapacity and recorder_ keeps the table,
// history and money. dice_ binds to setup.dice when one is given, else to randomDice_, so given
// dice replace only the rolls while the rest of the chance still follows the seed.
TableGame::TableGame(const GameSetup& setup)
    : rules_(setup.seed),
      looks_(setup.seed + looksSeedStep),
      randomDice_(rules_),
      dice_(setup.dice != nullptr ? *setup.dice : randomDice_),
      table_(std::make_unique<TableState>()),
      history_(table_->historyCapacity),
      recorder_(*table_, history_, money_),
      settingsStore_(setup.settingsFile.isEmpty() ? std::make_unique<QSettingsStore>()
                                                  : std::make_unique<QSettingsStore>(setup.settingsFile)),
      speech_(looks_),
      view_(nullptr),
      roomPictures_(gameFilesFolder()),
      dataFolder_(setup.dataFolder.isEmpty() ? dataFolderPath() : std::filesystem::path(setup.dataFolder.toStdString())),
      scaleOverDesktop_(setup.scaleOverDesktop) {
    // The view is made with the window as its Qt parent, which deletes it with the window; view_
    // is only a plain pointer to it.
    view_ = new TableView(&window_, looks_, sound_);
    screen_ = std::make_unique<TableScreen>(window_, *view_, *table_, money_.labels);
    // The characters are built through loadCharacter, which turns one roster entry and its file
    // into an actor or an error text.
    characters_ = std::make_unique<TableCharacters>(
        *table_, sound_, looks_,
        [this](const RosterEntry& entry, const QString& path) { return loadCharacter(entry, path); });
    roomSurface_ = std::make_unique<WindowRoomSurface>(window_, *view_, *table_);
    // The game hears the table's bankroll warnings and sound effects through the TableListener
    // overrides.
    table_->listeners.add(*this);
    money_.voices = characters_.get();
    money_.settings = settingsStore_.get();
    history_.voices = characters_.get();
    window_.attach({*table_, *this, sound_, *characters_});
    window_.enableTableCommands(false);
    roll_ = std::make_unique<RollController>(RollParts{*table_, money_, computers_, rules_, dice_, history_, window_, *view_,
                                                       *screen_, sound_, *characters_, *this, settings_});
    // These getters read betMenu_ and tableChange_, which are made further down, so the options
    // must not call them before the constructor has finished.
    options_ = new OptionsController(window_, settings_, *settingsStore_, sound_, *characters_,
                                     {.moneyManagerSkipped = [this] { return money_.skipMoneyManager; },
                                      .redDice = [this] { return view_->redDice(); },
                                      .gameOdds = [this] { return betMenu_->gameOdds(); },
                                      .tableRules = [this] { return table_->rules; },
                                      .chosenTable = [this] { return tableChange_->chosen(); },
                                      .betUnitText = [this] { return betMenu_->betUnitText(); }});
    lessonStage_ = std::make_unique<LessonStage>(
        LessonStageParts{window_, *options_, *characters_, sound_, settings_, money_});
    player_ = std::make_unique<PlayerFlow>(
        PlayerFlowParts{GameRecords{*table_, money_, history_, rules_}, rooms_, window_, *screen_, *characters_, sound_,
                        *settingsStore_, fileProblems_, *lessonStage_, settings_, dataFolder_});
    // The money manager reports to the player's flow, which exists only from the line above.
    money_.listener = player_.get();
    betWindow_ = std::make_unique<TableBetWindow>(
        TableBetWindowParts{window_, *screen_, *view_, *table_, money_, *characters_, *settingsStore_, *options_,
                            *lessonStage_, player_->moneyPanel(), *roll_});
    betMenu_ = std::make_unique<BetMenuController>(*betWindow_, *table_);
    tableChange_ = std::make_unique<TableChange>(*table_, betMenu_->panels(), *settingsStore_, *characters_);
    // The options' wiring needs options_, betMenu_, lessonStage_, characters_ and view_ all made,
    // so it runs only after all of them.
    connectOptions();
    connect(player_.get(), &PlayerFlow::roomToShow, this, &TableGame::showRoom);
    // The chip shown at the human's seat is copied into the amount panel's own chip, so both show
    // the same picture.
    connect(player_.get(), &PlayerFlow::humanChipShown, this, [this](const PictureHolder& seatChip) {
        PictureHolder& mine = betMenu_->panels().amountPanel().myChip();
        mine.setPictureFrom(seatChip);
        mine.show();
    });
    connect(player_.get(), &PlayerFlow::nextGameStarted, this, [this] {
        tableChange_->nextGameStarted();
        betMenu_->relabelBetMenu();
        betMenu_->panels().showModel();
    });
    // Room colours chosen for the window are passed on to the sign-in and the money manager panels
    // as well.
    roomSurface_->colourOthersWith([this](RoomElement element, Rgb colour) {
        player_->signIn().setRoomColour(element, colour);
        player_->moneyPanel().setRoomColour(element, colour);
    });
    buildSameBetsAgain();
    new TableKeys(window_, *this, {betMenu_->panels(), player_->moneyPanel(), options_->panel()});  // the window owns it
    historyCommand_ = std::make_unique<HistoryCommand>(
        HistoryCommandParts{*table_, history_, window_, *view_, *characters_, sound_, player_->signIn().state()});
}

// The destructor runs the same close as the window's service; closed_ keeps a second call from
// writing the settings again.
TableGame::~TableGame() { closeProgram(); }

void TableGame::start() {
    displayBackend_ = platformDisplayBackend();
    displayGuard_ = std::make_unique<DisplayModeGuard>(
        *displayBackend_, [this](const ModeChangeRefusal& refusal) {
            characters_->hideCentreCharacters();
            showModeChangeRefusal(refusal, window_, [this] { characters_->showCentreCharacters(); });
        });
    // The guard decides as the application did before it scaled its drawing.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The screen's ratio is divided by the application's own scaling, e.g. a ratio of 2.0 with
    // scaleOverDesktop 2 gives 1.0. A missing primary screen counts as a ratio of 1.
    const double desktopRatio = (screen != nullptr ? screen->devicePixelRatio() : 1.0) / scaleOverDesktop_;
    displayGuard_->start(desktopRatio, readSwitch(*settingsStore_, setting::keepScreenResolution));
    giveBackDisplayModeAtEveryExit(*displayGuard_);

    // The capacity is set before initTableState and before the lessons are given it below.
    table_->historyCapacity = 1000;
    initTableState(*table_, rules_);
    // Writes that a killed copy never finished leave their temporaries behind.
    removeLeftoverTemporaries(dataFolder_);
    readSettings();
    // The stored table is played only after readSettings has filled settings_.
    tableChange_->playStoredTable();
    // A problem with the settings file is told to the player, and the start-up carries on.
    if (const std::string problem = settingsStore_->problem(); !problem.empty()) {
        fileProblems_.tell(settingsFileProblemMessage(settingsStore_->filePath().toStdString(), problem));
    }
    lessonStage_->begin(LessonStart{settings_.usedOnce, settings_.firstUseGreeted, table_->historyCapacity});
    // Rooms come from the room pictures' file names, and the game's rooms list keeps the chooser's
    // names.
    roomChooser_ = roomChooser(roomPictures_.roomFileNames());
    rooms_.names = roomChooser_.fileNames;
    setUpOptions();

    // The splash fills the window until playOpeningTitle clears the background.
    window_.setBackgroundPicture(QPixmap(tablePicturePath("splash.jpg")));
    // A table the size of the screen would lose its edge to a frame.
    if (displayGuard_->fit().fullScreen)
        window_.showFullScreen();
    else
        window_.show();
    // start() returns once the flow is launched; signInOpened tells when the flow has reached the
    // sign-in.
    startFlow(openTheTable());
}

// The title, the players and the crew coming in, then the sign-in.
Task<> TableGame::openTheTable() {
    co_await playOpeningTitle();
    window_.placeSmallTableSign();
    screen_->tableChanged();
    loadCharacters();
    // The dealer's home slot position becomes the window's dealer home point.
    const SlotHome& dealerHome = slotHome(dealerSlot);
    window_.setDealerHome(QPoint(dealerHome.x, dealerHome.y));
    // One second passes between loading the characters and showing the room.
    co_await gameDelay(*this, 1000);
    showRoom();
    characters_->setSignInShowing(true);
    co_await characters_->walkIn();
    showTableCharacters();
    showEverything();
    // The big title would stand over the money panels the sign-in shows.
    window_.takeTitleAway();
    player_->signIn().open();
    emit signInOpened();
}

// Every character of the roster into its slot at home. Files that would not
// load are named to the player, and the game starts with the others; the
// warning does not hold the start-up.
void TableGame::loadCharacters() {
    CharacterOptions options;
    options.soundEffectsOn = settings_.characterSoundEffects;
    options.characterComments = settings_.characterCommentsOn;
    const QString players = assetFolder(QStringLiteral("players"));
    const std::vector<UnloadedCharacter> unloaded = characters_->load(players, settings_.charactersUsed, options);
    if (!unloaded.empty()) fileProblems_.tell(unloadedCharactersMessage(unloaded, players.toStdString()));
}

LoadedCharacter TableGame::loadCharacter(const RosterEntry& entry, const QString& path) {
    CharacterFileResult file = readCharacterFile(path);
    // With no character in the file, the first error's text is returned so the caller can name it;
    // an empty error list gives an empty text.
    if (!file.character) return file.errors.empty() ? std::string() : file.errors.front().text();
    auto actor = std::make_unique<CharacterActor>(entry.slot, QString::fromStdString(entry.id), *file.character,
                                                  speech_, &window_);
    // A character dragged away is sent back to its home slot and shown again when the drag ends.
    connect(actor.get(), &CharacterActor::dragCompleted, this, [this](int slot) {
        characters_->moveCharacterHome(slot);
        characters_->showCharacter(slot);
    });
    return std::unique_ptr<AnimatedCharacter>(std::move(actor));
}

// The players and the crew at the table; the start-up hold keeps the dealer
// and boxman back until the boxman is first asked for.
void TableGame::showTableCharacters() {
    for (int slot = 1; slot <= stickmanSlot; ++slot) characters_->showCharacter(slot);
}

void TableGame::readSettings() {
    settings_ = readStartupSettings(*settingsStore_);
    sound_.applyGameVolume(settings_.gameVolume);
    // The speech volume follows the output volume that applyGameVolume has just set.
    speech_.setGameVolume(sound_.outputVolume());
    lessonStage_->setThoughtsSuspended(!settings_.playerThoughtsOn);
    rooms_.current = settings_.crapsRoom;
    money_.skipMoneyManager = settings_.skipMoneyManager;
    // The win goal and loss limit are stored as money values; their whole-dollar part is used as
    // the percent.
    money_.winGoalPercent = static_cast<int>(settings_.winGoalPercent.wholeDollars());
    money_.lossLimitPercent = static_cast<int>(settings_.lossLimitPercent.wholeDollars());
}

// The sign shows the big title over a dark green table while the title tune plays.
Task<> TableGame::playOpeningTitle() {
    PictureHolder& sign = window_.smallTableSign();
    sign.setPicture(roomPictures_.tableSign(0));
    sound_.playSoundEffect(SoundEffect::title);
    // Half a second of the small sign and the tune, then the splash is cleared for the large
    // title.
    co_await gameDelay(*this, 500);
    window_.setBackgroundPicture(QPixmap());
    sign.setPicture(QPixmap(tablePicturePath("title_large.png")));
    // The title is centred across the table: if the table were 1000 wide and the picture 600, x
    // would be 200, with its top at titleTop.
    sign.move((MainWindow::tableWidth - sign.pictureWidth()) / 2, titleTop);
    sign.show();
    sign.raise();
    co_await gameDelay(*this, 3000);
    sign.hide();
    // After three seconds the sign takes the picture matching the current room's colour scheme.
    sign.setPicture(roomPictures_.tableSign(tableSignScheme(roomColourScheme(rooms_.current))));
    window_.titles().gameName[1]->show();
}

void TableGame::showRoom() { applyRoom(rooms_.current, roomPictures_, *roomSurface_, sound_); }

void TableGame::showEverything() {
    window_.betMenu().show();
    window_.statistics().show();
    window_.legend().show();
    window_.smallTableSign().show();
    screen_->tableChanged();
    // The dice are drawn at the shooter once the layout has been redrawn.
    view_->placeDiceAtShooter(*table_);
}

void TableGame::closeBetPanels() { betMenu_->closeBetPanels(); }

void TableGame::showBetMenuNormalColours() { betMenu_->showNormalColours(); }

void TableGame::closeOptionsPanel() { betWindow_->closeOptionsPanel(); }

void TableGame::noBetWarningChanged(bool checked) {
    settings_.noBetWarning = checked;
    closeOptionsPanel();
    // The switch is written to the store straight away, not only at exit.
    writeSwitch(*settingsStore_, setting::noBetWarning, checked);
}

void TableGame::resetGame() { startFlow(resetFlow()); }

Task<> TableGame::resetFlow() {
    // After the money is reset, the bet menu is relabelled and the layout redrawn.
    co_await resetMoneyEffects(GameRecords{*table_, money_, history_, rules_});
    betMenu_->relabelBetMenu();
    betMenu_->panels().showModel();
    screen_->tableChanged();
}

// The legend's own buttons clear the option's box, whose handler stores it.
void TableGame::turnLegendOptionOff() { options_->turnLegendOff(); }

void TableGame::endLessonForRoll() { lessonStage_->lessons().rollStarted(); }

bool TableGame::rollUnderWay() const { return table_->rollInProgress; }

Task<> TableGame::gameResultAnswered() { return player_->gameResultAnswered(); }

void TableGame::windowMinimised() {
    if (displayGuard_) displayGuard_->minimised();
    sound_.stopBackgroundSound();
    // Every character is hidden while minimised; windowRestored shows the table's characters
    // again.
    characters_->hideCharacter(everySlot);
}

void TableGame::windowRestored() {
    // A restore closes the options panel and brings back the sign-in state, the background sound
    // and the characters.
    options_->close();
    if (displayGuard_) displayGuard_->restored();
    characters_->setSignInShowing(player_->signInStepShowing());
    startBackgroundSound(settings_, money_, sound_);
    showTableCharacters();
}

// Settings, volume and display mode are given back once, however the game ends.
void TableGame::closeProgram() {
    if (closed_) return;
    closed_ = true;
    characters_->hideCharacter(everySlot);
    // The volume saved is the one playing at exit, so a change made in play is kept.
    settings_.gameVolume = sound_.outputVolume();
    writeExitSettings(*settingsStore_, settings_);
    sound_.restoreStartVolume();
    if (displayGuard_) displayGuard_->exit();
    player_->close();
}

void TableGame::bankrollWarning() {
    // The dealer is stopped before saying the warning.
    characters_->stopCharacter(dealerSlot);
    dealerSays(*characters_, bankrollWarningText);
}

void TableGame::soundEffect(SoundEffect effect) { sound_.playSoundEffect(effect); }

}  // namespace rollwell
