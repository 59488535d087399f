/*
 * Builds the fixed-size table window and runs its own commands. The constructor lays the felt
 * sign, the panels and the titles on the central surface, and puts the results, the yes/no panel
 * and the skip button on the window itself. It then hides the ones that wait for later. Commands
 * that need the game go through the parts given to attach; until then they are silent, and End
 * still closes. The yes/no panel is shared: askYesNo and yesNoAnswered serve a question, while
 * lendYesNo, takeBackYesNo and yesNoGivenBack serve a loan. answerYesNo ends either one.
 */
#include "table/qt/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <initializer_list>
#include <limits>

#include "base/character_voices.h"
#include "engine/roll_cycle.h"
#include "engine/settlement.h"
#include "engine/table_state.h"
#include "money/money_labels.h"
#include "kit/qt/flow_waits.h"
#include "kit/qt/kept_on_top.h"
#include "kit/qt/program_icon.h"
#include "kit/qt/program_identity.h"
#include "kit/qt/sound/sound_effect_player.h"
#include "bets/qt/bet_menu_panel.h"
#include "table/qt/panels/felt_sign.h"
#include "table/qt/panels/legend_panel.h"
#include "table/qt/panels/money_display_panel.h"
#include "table/qt/panels/money_out_panel.h"
#include "table/qt/panels/periphery_panel.h"
#include "table/qt/panels/purse_panel.h"
#include "table/qt/panels/results_panel.h"
#include "table/qt/panels/statistics_panel.h"
#include "table/qt/panels/table_places.h"
#include "table/qt/panels/table_surface.h"
#include "table/qt/panels/yes_no_panel.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/shape_button.h"
#include "kit/qt/widgets/text_box.h"
#include "kit/qt/widgets/text_label.h"
#include "table/qt/table_control_names.h"
#include "table/felt_sign.h"

namespace rollwell {

namespace {

const char* const gameReady = "The game is ready.";
// Asked by pressReset at tablePlaces::yesNoShortHeight.
const char* const resetQuestion = "This will reset your game parameters, OK?";
// The backslash tags travel inside the text to dealerSays untouched.
const char* const resetSpeech =
    "This will reset your bankroll to its last setting, \\pau=400\\start the game history over, \\pau=400\\set your "
    "purse to zero, \\pau=400\\ set the game session to 1, \\pau=400\\and reset the dice for a come out roll.  "
    "\\pau=600\\Do you want to do this?";

}  // namespace

// The flags give a title, a system menu, minimise and close, but no maximise button; with
// setFixedSize the table stays 1024 by 768.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      surface_(new TableSurface(this)) {
    setObjectName(gameName(tableNames::mainWindow));
    setWindowTitle(programTitle());
    setWindowIcon(programIcon());
    setFixedSize(tableWidth, tableHeight);
    setCentralWidget(surface_);
    // First on the room picture: every panel and chip lies over it.
    feltSign_ = new FeltSign(surface_);

    // Siblings made later stack above earlier ones, so this order keeps the felt sign beneath
    // every panel on the surface.
    betMenu_ = new BetMenuPanel(surface_);
    moneyOut_ = new MoneyOutPanel(surface_);
    moneyDisplay_ = new MoneyDisplayPanel(surface_);
    periphery_[0] = new PeripheryPanel(0, QStringLiteral("History"), tablePlaces::historyPlace, surface_);
    periphery_[1] = new PeripheryPanel(1, QStringLiteral("Reset"), tablePlaces::resetPlace, surface_);
    statistics_ = new StatisticsPanel(surface_);
    legend_ = new LegendPanel(surface_);
    purse_ = new PursePanel(surface_);
    smallTableSign_ = new PictureHolder(gameName(tableNames::smallTableSign), surface_);
    placeSmallTableSign();
    titles_ = addTableTitles(surface_);

    // Above the table view's dice and chips and the characters, which stand over the room.
    results_ = new ResultsPanel(this);
    yesNo_ = new YesNoPanel(this);
    skipLesson_ = new Button3D(gameName(tableNames::skipLesson), QStringLiteral("Skip this lesson"), this);
    skipLesson_->resize(tablePlaces::skipLessonSize);
    keepOnTop(*yesNo_);
    keepOnTop(*skipLesson_);
    // setDealerHome moves the yes/no panel and the skip button, so it must come after both are
    // created.
    setDealerHome(tablePlaces::defaultDealerHome);
    // The purse and money panels come with the sign-in, "History" and
    // "Reset" with the first bankroll, the others when they are needed.
    for (QWidget* later : std::initializer_list<QWidget*>{purse_, moneyOut_, moneyDisplay_, periphery_[0],
                                                          periphery_[1], results_, yesNo_, skipLesson_})
        later->hide();

    // connectCommands reaches the statistics, legend, yes/no and results panels and titles_, so it
    // runs only after all of them are built.
    connectCommands();
    connectPeripheryLooks();
}

// emplace replaces any earlier parts; every command checks parts_ before it uses them.
void MainWindow::attach(const MainWindowParts& parts) { parts_.emplace(parts); }

void MainWindow::connectCommands() {
    connect(&statistics_->end(), &Button3D::clicked, this, &MainWindow::pressEnd);
    connect(&periphery_[1]->button(), &ShapeButton::clicked, this, &MainWindow::pressReset);
    connect(yesNo_, &YesNoPanel::answered, this, &MainWindow::answerYesNo);
    connect(&yesNo_->noWarning(), &QCheckBox::clicked, this, &MainWindow::changeNoBetWarning);
    connect(&results_->closeButton(), &Button3D::clicked, this, &MainWindow::hideResults);
    connect(&legend_->offButton(), &Button3D::clicked, this, &MainWindow::turnLegendOff);
    connect(&legend_->hideButton(), &Button3D::clicked, this, &MainWindow::hideLegend);
    // Only the first game-name label takes the click, but takeTitleAway hides every label.
    connect(titles_.gameName[0], &TextLabel::clicked, this, &MainWindow::takeTitleAway);
}

// "History" and "Reset" turn white under the pointer; the bare table brings
// both back to pink and raised, the money display back to pink.
void MainWindow::connectPeripheryLooks() {
    // Each periphery panel returns to rest when the pointer is over the bare surface, and turns
    // pink when the pointer enters the money display.
    for (PeripheryPanel* panel : periphery_) {
        connect(surface_, &TableSurface::pointerOverBackground, panel, &PeripheryPanel::showAtRest);
        connect(moneyDisplay_, &MoneyDisplayPanel::pointerEntered, panel, &PeripheryPanel::showPink);
    }
}

// The felt's sign shows only on a room's table, once the table has been shown.
void MainWindow::setBackgroundPicture(const QPixmap& picture) {
    surface_->setPicture(picture);
    // A null picture hides the sign even when it has text, and empty text hides it on any picture.
    feltSign_->setVisible(!picture.isNull() && !feltSign_->text().isEmpty());
}

void MainWindow::setDealerHome(QPoint home) {
    dealerHome_ = home;
    // Both places are derived from the home; noteSizeEvent derives the yes/no place from
    // dealerHome_ again later.
    yesNo_->move(tablePlaces::yesNoPlace(home));
    skipLesson_->move(tablePlaces::skipLessonPlace(home));
}

void MainWindow::placeSmallTableSign() {
    // centredLeft takes the picture's width to centre the sign across the table; its top is fixed.
    smallTableSign_->move(tablePlaces::centredLeft(smallTableSign_->pictureWidth()), tablePlaces::smallTableSignTop);
}

// Nothing rolls or opens before a seated player has a bankroll.
void MainWindow::enableTableCommands(bool enabled) {
    // The two way buttons are addressed as 1 and 2, and the menu rows below run from 1 to rowCount
    // inclusive.
    for (Button3D* command : {&betMenu_->rollDice(), &betMenu_->options(), &betMenu_->wayButton(1),
                              &betMenu_->wayButton(2), &statistics_->end(), &statistics_->bankRoll()})
        command->setEnabled(enabled);
    // The menu looks as closed as it is until a seat is taken.
    for (int row = 1; row <= BetMenuPanel::rowCount; ++row) betMenu_->row(row).setEnabled(enabled);
}

void MainWindow::showTable(const TableState& state) {
    // Value i reads statsInfo[i], so statsInfo must hold at least valueCount cells.
    for (int i = 0; i < StatisticsPanel::valueCount; ++i)
        statistics_->value(i).setText(shown(state.cells.statsInfo[static_cast<std::size_t>(i)].text()));
    moneyOut_->amount().setText(shown(state.cells.moneyOnTableCell.text()));
    legend_->statusLines().setText(shown(statusLinesText(state)));
    // The rules are shown again on every table refresh, so the title and the felt sign follow any
    // change of rules.
    showRules(state);
}

// The Rollwell table's title is the program's alone, as it always was.
void MainWindow::showRules(const TableState& state) {
    const TableKind kind = state.rules.kind;
    // A Rollwell table gets the bare program title; any other kind appends an em dash and its own
    // table title.
    const QString title = kind == TableKind::rollwell
                              ? programTitle()
                              : programTitle() + QStringLiteral(" \u2014 ") + shown(tableTitle(kind));
    // The title is set only when it differs from the current one.
    if (windowTitle() != title) setWindowTitle(title);
    statistics_->tableName().setText(shown(tableTitle(kind)));
    feltSign_->setText(shown(feltSignText(state.rules)));
    // Here only the picture decides whether the sign shows.
    feltSign_->setVisible(!surface_->picture().isNull());
}

void MainWindow::showResults(const TableState& state) {
    results_->winners().setText(shown(winnersText(state, state.humanSeat)));
    results_->losers().setText(shown(losersText(state, state.humanSeat)));
    // The results take the small table sign's top, and then the sign hides; hideResults reverses
    // both.
    results_->move(tablePlaces::centredLeft(results_->width()), smallTableSign_->y());
    results_->show();
    results_->raise();
    smallTableSign_->hide();
}

void MainWindow::showMoney(const MoneyLabels& labels) {
    purse_->purse().setText(shown(labels.purse));
    purse_->session().setText(shown(labels.session));
    purse_->winLoss(0).setText(shown(labels.won));
    purse_->winLoss(1).setText(shown(labels.lost));
    moneyDisplay_->gameResult().setText(shown(labels.gameResult));
    moneyDisplay_->goal(0).setBackgroundColour(shown(labels.winGoalColour));
    moneyDisplay_->goal(1).setBackgroundColour(shown(labels.lossLimitColour));
    moneyDisplay_->figure(0).setText(shown(labels.winGoalFigure));
    moneyDisplay_->figure(1).setText(shown(labels.lossLimitFigure));
}

void MainWindow::askYesNo(const QString& question, int panelHeight) {
    // The earlier answer is cleared so that yesNoAnswered waits for this question.
    yesNoAnswer_ = YesNoAnswer::none;
    yesNo_->ask(question, panelHeight);
}

Task<YesNoAnswer> MainWindow::yesNoAnswered() {
    // An answer given before the await is returned at once; otherwise the flow waits for the next
    // yesNoAnswerGiven.
    if (yesNoAnswer_ == YesNoAnswer::none) co_await nextSignal(*this, &MainWindow::yesNoAnswerGiven);
    co_return yesNoAnswer_;
}

void MainWindow::lendYesNo(const QString& text) {
    yesNoAnswer_ = YesNoAnswer::none;
    // The flag makes answerYesNo end the loan instead of treating a No as abandoning the roll.
    yesNoLent_ = true;
    yesNo_->showLentForm(text);
}

void MainWindow::takeBackYesNo() {
    // Without a loan nothing changes, so it may be called whether or not the panel is lent.
    if (!yesNoLent_) return;
    // The No is stored before the panel goes home, so a flow resumed by yesNoCameHome already sees
    // it.
    yesNoAnswer_ = YesNoAnswer::no;
    endYesNoLoan();
}

Task<> MainWindow::yesNoGivenBack() {
    // Returns at once when the panel is not lent; otherwise it resumes on the yesNoCameHome that
    // endYesNoLoan emits.
    if (yesNoLent_) co_await nextSignal(*this, &MainWindow::yesNoCameHome);
}

void MainWindow::endYesNoLoan() {
    yesNoLent_ = false;
    // The panel goes back beside the dealer's home before the signal releases yesNoGivenBack.
    yesNo_->takeBackOwnForm(tablePlaces::yesNoPlace(dealerHome_));
    emit yesNoCameHome();
}

void MainWindow::pressEnd() {
    if (parts_) parts_->sound.playSoundEffect(SoundEffect::min);
    // close() leads to closeEvent, which asks the services to close the program when the window is
    // attached.
    close();
}

void MainWindow::pressReset() {
    if (!parts_) return;
    MainWindowParts& p = *parts_;
    p.sound.playSoundEffect(SoundEffect::min);
    periphery_[1]->button().setPressedLook(true);
    p.voices.stopCharacter(dealerSlot);
    // With rollNumber at 0 there is nothing to reset, so the dealer only says the game is ready
    // and no question is asked.
    if (p.table.rollNumber == 0) {
        dealerSays(p.voices, gameReady);
        return;
    }
    dealerSays(p.voices, resetSpeech);
    askYesNo(QString::fromLatin1(resetQuestion), tablePlaces::yesNoShortHeight);
    // The flow waits for the answer without blocking the event loop.
    startFlow(resetAfterYes());
}

Task<> MainWindow::resetAfterYes() {
    const YesNoAnswer answer = co_await yesNoAnswered();
    clearYesNoAnswer();
    // Any answer other than yes, or a window without parts, ends the flow with nothing reset.
    if (answer != YesNoAnswer::yes || !parts_) co_return;
    MainWindowParts& p = *parts_;
    yesNo_->hide();
    // The panel goes back to its standard size after being asked at the short height.
    yesNo_->resize(tablePlaces::yesNoSize);
    // The bet panels close before the game is reset.
    p.services.closeBetPanels();
    p.services.resetGame();
}

void MainWindow::answerYesNo(int index) {
    if (!parts_) return;
    MainWindowParts& p = *parts_;
    p.sound.playSoundEffect(SoundEffect::min);
    p.services.showBetMenuNormalColours();
    p.voices.stopCharacter(dealerSlot);
    p.services.closeOptionsPanel();
    // The index maps straight onto YesNoAnswer, so the panel's indexes must follow the enum's
    // order.
    yesNoAnswer_ = static_cast<YesNoAnswer>(index);
    yesNo_->hide();
    // A lent panel goes home with any answer; for a question that is not lent, a No abandons the
    // roll in progress.
    if (yesNoLent_) endYesNoLoan();
    else if (yesNoAnswer_ == YesNoAnswer::no) abandonRoll(p.table);
    // Emitted after any loan has ended, so yesNoCameHome comes first.
    emit yesNoAnswerGiven();
}

void MainWindow::changeNoBetWarning(bool checked) {
    if (parts_) parts_->services.noBetWarningChanged(checked);
}

void MainWindow::hideResults() {
    if (parts_) parts_->sound.playSoundEffect(SoundEffect::min);
    results_->hide();
    smallTableSign_->show();
}

void MainWindow::turnLegendOff() {
    legend_->hide();
    if (parts_) parts_->services.turnLegendOptionOff();
}

void MainWindow::hideLegend() {
    legend_->hide();
    if (!parts_) return;
    parts_->services.turnLegendOptionOff();
    parts_->sound.playSoundEffect(SoundEffect::min);
}

void MainWindow::takeTitleAway() {
    titles_.diceTray->hide();
    for (TextLabel* title : titles_.gameName) title->hide();
    // The ON puck belongs to the dice and chips; it may not be on the table yet.
    if (auto* puckOn = findChild<QWidget*>(gameName(tableNames::puckOn))) puckOn->raise();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // closing_ lets closeProgram run once even if close events repeat; the event is accepted every
    // time.
    if (!closing_) {
        closing_ = true;
        if (parts_) parts_->services.closeProgram();
    }
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Only window-state changes, such as minimising, count as size events here.
    if (event->type() == QEvent::WindowStateChange) noteSizeEvent();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    noteSizeEvent();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Once the window is shown, any start-up size events not yet seen are dropped, so every later
    // event counts.
    startUpSizeEventsLeft_ = 0;
}

void MainWindow::noteSizeEvent() {
    // With the count at 3, the first three size events before the window shows are ignored, and
    // only the fourth would be handled.
    if (startUpSizeEventsLeft_ > 0) {
        --startUpSizeEventsLeft_;
        return;
    }
    // A minimised window only tells the services.
    if (isMinimized()) {
        if (parts_) parts_->services.windowMinimised();
        return;
    }
    // Any other counted size event is treated as a restore: the services hear of it and the yes/no
    // panel is placed by the dealer's home again.
    if (parts_) parts_->services.windowRestored();
    yesNo_->move(tablePlaces::yesNoPlace(dealerHome_));
}

}  // namespace rollwell
