#include "table/qt/player_flow.h"

#include <QDateTime>

#include "base/character_voices.h"
#include "characters/dealer_messages.h"
#include "characters/qt/table_characters.h"
#include "kit/qt/asset_folders.h"
#include "kit/qt/flow_waits.h"
#include "kit/qt/kept_on_top.h"
#include "kit/qt/message_box.h"
#include "kit/qt/sound/wave_sound_service.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/text_label.h"
#include "lessons/guided_lessons.h"
#include "money/money_manager.h"
#include "money/player_file_messages.h"
#include "money/purse_record.h"
#include "money/qt/file_problem_notices.h"
#include "money/qt/money_manager_panel.h"
#include "money/qt/previous_game_panel.h"
#include "money/qt/win_goal_window.h"
#include "money/record_file_io.h"
#include "signin/qt/position_panel.h"
#include "signin/qt/sign_in_controller.h"
#include "signin/qt/sign_in_panel.h"
#include "signin/qt/sign_in_places.h"
#include "table/qt/main_window.h"
#include "table/qt/panels/legend_panel.h"
#include "table/qt/panels/money_display_panel.h"
#include "table/qt/panels/money_out_panel.h"
#include "table/qt/panels/periphery_panel.h"
#include "table/qt/panels/purse_panel.h"
#include "table/qt/panels/results_panel.h"
#include "table/qt/panels/statistics_panel.h"
#include "table/qt/background_sound.h"
#include "table/qt/lesson_stage.h"
#include "table/qt/table_control_names.h"
#include "table/qt/table_screen.h"
#include "money/room_rotation.h"

namespace rollwell {

PlayerFlow::PlayerFlow(PlayerFlowParts parts) : QObject(&parts.window), p_(std::move(parts)) {
    signIn_ = std::make_unique<SignInController>(static_cast<SignInHost&>(*this));
    const MoneyWindowParts windowParts{p_.game, p_.rooms, static_cast<MoneyWindowHost&>(*this)};
    moneyPanel_ = new MoneyManagerPanel(windowParts);
    previousGame_ = new PreviousGamePanel(windowParts);
    winGoal_ = new WinGoalWindow(windowParts);
    // Questions the player must answer: the dealer's words about them keep clear.
    keepOnTop(*moneyPanel_);
    keepOnTop(*previousGame_);
    for (int seat = 1; seat <= seatCount; ++seat) {
        auto* chip = new PictureHolder(gameName(tableNames::seatChips, seat), &p_.window);
        chip->setPictureFromFile(tablePicturePath(QStringLiteral("chip_seat_%1.png").arg(seat)));
        chip->move(signInPlaces::seatChipHome(seat));
        chip->hide();
        seatChips_[static_cast<std::size_t>(seat - 1)] = chip;
    }
    // "Bank Roll": a new bankroll for the next game, without going back to the seats.
    connect(&p_.window.statistics().bankRoll(), &Button3D::clicked, this, [this] {
        p_.characters.hideCharacter(boxmanSlot);
        moneyPanel_->openForNewBankroll();
    });
    connect(winGoal_, &WinGoalWindow::gameCounted, this, &PlayerFlow::showNextGame);
}

PlayerFlow::~PlayerFlow() = default;

void PlayerFlow::close() {
    if (closed_) return;
    closed_ = true;
    writePlayerPurse();
    playerLock_.release();
}

// The seated player's bankroll is confirmed: the table opens for bets.
void PlayerFlow::startPlay() {
    TableCharacters& characters = p_.characters;
    characters.setSignInShowing(false);
    characters.showCharacter(boxmanSlot);
    characters.startIdleGestures();
    characters.startThoughts(assetFolder(QStringLiteral("thoughts")), signIn_->state().playerName);
    // Held back from the start when "Player Thoughts" is off.
    characters.suspendThoughts(p_.lessonStage.thoughtsSuspended());
    p_.window.enableTableCommands(true);
    p_.screen.tableChanged();
    // Written now, the purse on record makes him known at his next seat.
    if (signIn_->state().newPlayer) p_.lessonStage.lessons().newPlayerSeated();
    writePlayerPurse();
    if (!p_.lessonStage.lessons().beginBetLessonIfPending())
        dealerSays(characters, dealerMessage(DealerMessage::placeYourBets, "", {}));
}

// Nobody signed in, nothing written: no purse file for a nameless player,
// nor over a purse file that could not be read. A save that fails is told
// unless the Data folder was already known to be unwritable.
void PlayerFlow::writePlayerPurse() {
    const std::string& name = signIn_->state().playerName;
    if (name.empty() || !playerLock_.held() || !purseMayBeSaved(p_.game.money)) return;
    const std::string now = QDateTime::currentDateTime().toString(QStringLiteral("M/d/yyyy h:mm:ss AP")).toStdString();
    const RecordFileWrite written = writePurseFile(p_.dataFolder, name, purseRecordOf(p_.game.money, p_.game.table),
                                                   dateOf(now), p_.game.money.purseWasReset);
    if (!written && !signIn_->state().dataFolderUnwritable && !closed_) {
        reportFileProblem(unsavedFileMessage(purseFilePath(p_.dataFolder, name), written.problem));
    }
}

bool PlayerFlow::signInStepShowing() const {
    return signIn_->signInPanel().isVisible() || signIn_->positionPanel().isVisible() || moneyPanel_->isVisible() ||
           previousGame_->isVisible();
}

// SignInHost

QWidget& PlayerFlow::signInParent() { return p_.window; }

CharacterVoices& PlayerFlow::voices() { return p_.characters; }

SoundService& PlayerFlow::sound() { return p_.sound; }

std::string PlayerFlow::computerPlayerName(int seat) { return p_.characters.displayName(seat); }

PlayerClaim PlayerFlow::claimPlayer(const std::string& playerName) {
    return playerLock_.take(p_.dataFolder, playerName);
}

void PlayerFlow::reportFileProblem(const std::string& text) { p_.fileProblems.tell(text); }

void PlayerFlow::showErrorMessage(const std::string& text) {
    p_.characters.hideCentreCharacters();
    openMessageBox(QMessageBox::Critical, QStringLiteral("1 Rollwell Game"), shown(text), p_.window,
                   [this] { p_.characters.showCentreCharacters(); });
}

void PlayerFlow::showMoneyPanels() {
    p_.window.smallTableSign().show();
    p_.window.purse().show();
    p_.window.moneyOut().show();
    p_.window.moneyDisplay().show();
}

void PlayerFlow::showPurseLabels() { p_.screen.tableChanged(); }

void PlayerFlow::hideSeatChips() {
    for (PictureHolder* chip : seatChips_) chip->hide();
}

void PlayerFlow::showSeatChip(int seat, QPoint topLeft) {
    PictureHolder& chip = *seatChips_.at(static_cast<std::size_t>(seat - 1));
    chip.move(topLeft);
    chip.raise();
    chip.show();
}

void PlayerFlow::showHumanChip(int seat) {
    emit humanChipShown(*seatChips_.at(static_cast<std::size_t>(seat - 1)));
}

void PlayerFlow::setLegendName(int seat, const std::string& name) {
    p_.window.legend().player(seat - 1).setText(shown(name));
}

void PlayerFlow::setStatisticsHeading(const std::string& text) {
    p_.window.statistics().heading().setText(shown(text));
}

void PlayerFlow::openMoneyManager() { startFlow(chooseSeatBankroll()); }

// Play starts at the panel's OK; "<< Back" returns to the seats instead.
Task<> PlayerFlow::chooseSeatBankroll() {
    p_.screen.tableChanged();
    co_await moneyPanel_->askForBankroll();
    if (p_.game.money.bankrollConfirmed) startPlay();
}

// MoneyWindowHost

QWidget& PlayerFlow::panelParent() { return p_.window; }

SoundEffectPlayer& PlayerFlow::soundEffects() { return p_.sound; }

void PlayerFlow::moneyChanged() { p_.screen.tableChanged(); }

void PlayerFlow::backToSignIn() {
    p_.window.enableTableCommands(false);
    p_.characters.setSignInShowing(true);
    p_.characters.hideCharacter(boxmanSlot);
    signIn_->backFromMoneyManager();
}

void PlayerFlow::explainMoneyManager() { p_.lessonStage.lessons().runLesson(lesson::moneyManager); }

void PlayerFlow::explainPurse() { p_.lessonStage.lessons().purseHelpClicked(); }

// MoneyListener: the questions and the game's end

void PlayerFlow::showMessage(const std::string& text) {
    openMessageBox(QMessageBox::Information, QStringLiteral("1 Rollwell Game"), shown(text), p_.window, [] {});
}

void PlayerFlow::bankrollAccepted() {
    startBackgroundSound(p_.gameSettings, p_.game.money, p_.sound);
    for (int i = 0; i < 2; ++i) p_.window.periphery(i).show();
    p_.characters.showCharacter(boxmanSlot);
}

Task<> PlayerFlow::askForBankroll() {
    p_.characters.hideCharacter(boxmanSlot);
    // Nothing rolls or opens until the new game has its bankroll.
    p_.window.enableTableCommands(false);
    // A reset game shows its purse and counts while the bankroll is chosen.
    p_.screen.tableChanged();
    co_await moneyPanel_->askForBankroll();
}

void PlayerFlow::tableCleared() {
    p_.window.results().hide();
    p_.window.smallTableSign().show();
}

void PlayerFlow::newGameReady() {
    p_.characters.showCharacter(boxmanSlot);
    p_.characters.startIdleGestures();
    p_.window.enableTableCommands(true);
}

// The result window is modal: its OK counts the game and starts the next in
// the next room before the roll that ended this one goes on.
void PlayerFlow::gameResultOpened() {
    p_.window.results().hide();
    // Behind the window the table shows the roll that ended the game: its
    // result, and the goal or limit met in its colour.
    p_.screen.tableChanged();
    winGoal_->open();
}

Task<> PlayerFlow::gameResultAnswered() {
    if (winGoal_->isVisible()) co_await nextSignal(*winGoal_, &WinGoalWindow::gameCounted);
}

// The result window's OK started the next game.
void PlayerFlow::showNextGame() {
    emit nextGameStarted();
    p_.screen.tableChanged();
    writePlayerPurse();
}

void PlayerFlow::roomChanged(const std::string& room) {
    p_.rooms.current = room;
    emit roomToShow();
}

Task<> PlayerFlow::askPreviousSessionAnswer() {
    p_.characters.hideCharacter(boxmanSlot);
    co_await previousGame_->askForAnswer();
}

}  // namespace rollwell
