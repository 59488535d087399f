// The player's side of the game: signing in and taking a seat, the
// bankroll, the game's end, the lessons and the purse file.
#include "table/qt/table_game.h"

#include <QDateTime>

#include "base/character_voices.h"
#include "bets/qt/amount_panels.h"
#include "characters/dealer_messages.h"
#include "kit/qt/asset_folders.h"
#include "kit/qt/flow_waits.h"
#include "kit/qt/message_box.h"
#include "kit/qt/kept_on_top.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/text_label.h"
#include "money/player_file_messages.h"
#include "money/purse_record.h"
#include "money/qt/data_folder.h"
#include "money/qt/money_manager_panel.h"
#include "money/qt/previous_game_panel.h"
#include "money/qt/win_goal_lookalike.h"
#include "money/qt/win_goal_window.h"
#include "signin/qt/position_panel.h"
#include "signin/qt/sign_in_panel.h"
#include "signin/qt/sign_in_places.h"
#include "table/qt/panels/legend_panel.h"
#include "table/qt/panels/money_display_panel.h"
#include "table/qt/panels/money_out_panel.h"
#include "table/qt/panels/purse_panel.h"
#include "table/qt/panels/results_panel.h"
#include "table/qt/panels/statistics_panel.h"
#include "table/qt/table_control_names.h"

namespace rollwell {

void TableGame::buildPlayerWindows() {
    signIn_ = std::make_unique<SignInController>(static_cast<SignInHost&>(*this));
    const MoneyWindowParts parts{GameRecords{*table_, money_, history_, rules_}, rooms_,
                                 static_cast<MoneyWindowHost&>(*this)};
    moneyPanel_ = new MoneyManagerPanel(parts);
    previousGame_ = new PreviousGamePanel(parts);
    winGoal_ = new WinGoalWindow(parts);
    winGoalLookalike_ = new WinGoalLookalike(&window_);
    roomSurface_->colourOthersWith([this](RoomElement element, Rgb colour) {
        signIn_->setRoomColour(element, colour);
        moneyPanel_->setRoomColour(element, colour);
    });
    // Questions the player must answer: the dealer's words about them keep clear.
    keepOnTop(*moneyPanel_);
    keepOnTop(*previousGame_);
    for (int seat = 1; seat <= seatCount; ++seat) {
        auto* chip = new PictureHolder(gameName(tableNames::seatChips, seat), &window_);
        chip->setPictureFromFile(tablePicturePath(QStringLiteral("chip_seat_%1.png").arg(seat)));
        chip->move(signInPlaces::seatChipHome(seat));
        chip->hide();
        seatChips_[static_cast<std::size_t>(seat - 1)] = chip;
    }
    // "Bank Roll": a new bankroll for the next game, without going back to the seats.
    connect(&window_.statistics().bankRoll(), &Button3D::clicked, this, [this] {
        characters_->hideCharacter(boxmanSlot);
        moneyPanel_->openForNewBankroll();
    });
    connect(&window_.skipLesson(), &Button3D::clicked, this, [this] { lessons_->skipClicked(); });
    connect(winGoal_, &WinGoalWindow::gameCounted, this, &TableGame::showNextGame);
}

// The seated player's bankroll is confirmed: the table opens for bets.
void TableGame::startPlay() {
    characters_->setSignInShowing(false);
    characters_->showCharacter(boxmanSlot);
    characters_->startIdleGestures();
    characters_->startThoughts(assetFolder(QStringLiteral("thoughts")), signIn_->state().playerName);
    // Held back from the start when "Player Thoughts" is off.
    characters_->suspendThoughts(thoughtsSuspended_);
    enableTableCommands(true);
    screen_->tableChanged();
    // Written now, the purse on record makes him known at his next seat.
    if (signIn_->state().newPlayer) lessons_->newPlayerSeated();
    writePlayerPurse();
    if (!lessons_->beginBetLessonIfPending())
        dealerSays(*characters_, dealerMessage(DealerMessage::placeYourBets, "", {}));
}

// Nobody signed in, nothing written: no purse file for a nameless player,
// nor over a purse file that could not be read. A save that fails is told
// unless the Data folder was already known to be unwritable.
void TableGame::writePlayerPurse() {
    const std::string& name = signIn_->state().playerName;
    if (name.empty() || !playerLock_.held() || !purseMayBeSaved(money_)) return;
    const std::string now = QDateTime::currentDateTime().toString(QStringLiteral("M/d/yyyy h:mm:ss AP")).toStdString();
    const RecordFileWrite written =
        writePurseFile(dataFolder_, name, purseRecordOf(money_, *table_), dateOf(now), money_.purseWasReset);
    if (!written && !signIn_->state().dataFolderUnwritable && !closed_) {
        reportFileProblem(unsavedFileMessage(purseFilePath(dataFolder_, name), written.problem));
    }
}

bool TableGame::signInStepShowing() const {
    return signIn_->signInPanel().isVisible() || signIn_->positionPanel().isVisible() || moneyPanel_->isVisible() ||
           previousGame_->isVisible();
}

// SignInHost

std::filesystem::path TableGame::dataFolder() { return dataFolder_; }

std::string TableGame::computerPlayerName(int seat) { return characters_->displayName(seat); }

PlayerClaim TableGame::claimPlayer(const std::string& playerName) { return playerLock_.take(dataFolder_, playerName); }

void TableGame::reportFileProblem(const std::string& text) { fileProblems_.tell(text); }

void TableGame::showErrorMessage(const std::string& text) {
    characters_->hideCentreCharacters();
    openMessageBox(QMessageBox::Critical, QStringLiteral("1 Rollwell Game"), shown(text), window_,
                   [this] { characters_->showCentreCharacters(); });
}

void TableGame::showMoneyPanels() {
    window_.smallTableSign().show();
    window_.purse().show();
    window_.moneyOut().show();
    window_.moneyDisplay().show();
}

void TableGame::showPurseLabels() { screen_->tableChanged(); }

void TableGame::hideSeatChips() {
    for (PictureHolder* chip : seatChips_) chip->hide();
}

void TableGame::showSeatChip(int seat, QPoint topLeft) {
    PictureHolder& chip = *seatChips_.at(static_cast<std::size_t>(seat - 1));
    chip.move(topLeft);
    chip.raise();
    chip.show();
}

void TableGame::showHumanChip(int seat) {
    PictureHolder& mine = betMenu_->panels().amountPanel().myChip();
    mine.setPictureFrom(*seatChips_.at(static_cast<std::size_t>(seat - 1)));
    mine.show();
}

void TableGame::setLegendName(int seat, const std::string& name) {
    window_.legend().player(seat - 1).setText(shown(name));
}

void TableGame::setStatisticsHeading(const std::string& text) { window_.statistics().heading().setText(shown(text)); }

void TableGame::openMoneyManager() { startFlow(chooseSeatBankroll()); }

// Play starts at the panel's OK; "<< Back" returns to the seats instead.
Task<> TableGame::chooseSeatBankroll() {
    screen_->tableChanged();
    co_await moneyPanel_->askForBankroll();
    if (money_.bankrollConfirmed) startPlay();
}

// MoneyWindowHost

void TableGame::moneyChanged() { screen_->tableChanged(); }

void TableGame::backToSignIn() {
    enableTableCommands(false);
    characters_->setSignInShowing(true);
    characters_->hideCharacter(boxmanSlot);
    signIn_->backFromMoneyManager();
}

void TableGame::explainMoneyManager() { lessons_->runLesson(lesson::moneyManager); }

void TableGame::explainPurse() { lessons_->purseHelpClicked(); }

// MoneyListener: the questions and the game's end

Task<> TableGame::askForBankroll() {
    characters_->hideCharacter(boxmanSlot);
    // Nothing rolls or opens until the new game has its bankroll.
    enableTableCommands(false);
    // A reset game shows its purse and counts while the bankroll is chosen.
    screen_->tableChanged();
    co_await moneyPanel_->askForBankroll();
}

// The result window is modal: its OK counts the game and starts the next in
// the next room before the roll that ended this one goes on.
void TableGame::gameResultOpened() {
    window_.results().hide();
    // Behind the window the table shows the roll that ended the game: its
    // result, and the goal or limit met in its colour.
    screen_->tableChanged();
    winGoal_->open();
}

Task<> TableGame::gameResultAnswered() {
    if (winGoal_->isVisible()) co_await nextSignal(*winGoal_, &WinGoalWindow::gameCounted);
}

// The result window's OK started the next game.
void TableGame::showNextGame() {
    betMenu_->relabelBetMenu();
    betMenu_->panels().showModel();
    screen_->tableChanged();
    writePlayerPurse();
}

// The window has hidden itself by the time the rules count the game.
void TableGame::gameResultClosed() {}

Task<> TableGame::askPreviousSessionAnswer() {
    characters_->hideCharacter(boxmanSlot);
    co_await previousGame_->askForAnswer();
}

// LessonHost

void TableGame::showSkipButton(bool visible) {
    window_.skipLesson().setVisible(visible);
    if (visible) window_.skipLesson().raise();
}

void TableGame::showMoneyManagerPlaceholder(bool visible) {
    if (visible) winGoalLookalike_->showAtTop();
    else winGoalLookalike_->hide();
}

void TableGame::playSoundEffect(SoundEffect effect) { sound_.playSoundEffect(effect); }

void TableGame::resumeBackgroundSound() { startBackgroundSound(); }

void TableGame::stopBackgroundSound() { sound_.stopBackgroundSound(); }

void TableGame::setThoughtsSuspended(bool suspended) {
    thoughtsSuspended_ = suspended;
    characters_->suspendThoughts(suspended);
}

}  // namespace rollwell
