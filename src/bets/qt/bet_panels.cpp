/*
 * Wires the bet menu's category panels and the amount, odds and lay panels beside them to the bet
 * rules and the table model. Each click, tick or list choice calls a rule function on the table
 * and the panel state, and then changed() draws the whole model again through showModel, which
 * ends by telling the window the table changed. Pointing at rows and amount labels only recolours
 * them and shows figures; the 1-based hover fields remember what was pointed at, so the highlight
 * can be restored. Switches and take-down buttons stack down a panel in the order they are added,
 * each one growing the panel.
 */
#include "bets/qt/bet_panels.h"

#include <algorithm>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QSlider>
#include <initializer_list>

#include "bets/bet_families.h"
#include "bets/bet_info.h"
#include "bets/bet_switches.h"
#include "bets/bet_units.h"
#include "bets/game_odds.h"
#include "bets/human_placement.h"
#include "bets/lay_bets.h"
#include "bets/no_bets.h"
#include "bets/odds_sizing.h"
#include "bets/panel_pointing.h"
#include "bets/qt/amount_panels.h"
#include "bets/qt/bet_control_names.h"
#include "bets/qt/bet_panel_colours.h"
#include "bets/qt/bet_window.h"
#include "bets/qt/row_panel.h"
#include "bets/stored_bet_choices.h"
#include "bets/take_downs.h"
#include "engine/table_state.h"
#include "kit/qt/kept_on_top.h"
#include "kit/qt/key_actions.h"
#include "kit/qt/panel_looks.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_label.h"

namespace rollwell {

namespace {

// Gap left above the pointed row when an amount, odds or lay panel opens beside it.
constexpr int aboveRow = 24;
// Smaller gap used when the lay panel opens from a clicked lay cell rather than its caption.
constexpr int layPanelAboveRow = 4;
// Height each added switch takes in its panel; take-down buttons take this plus 4.
constexpr int switchHeight = 24;
// Beside the amount panel the note still ends short of the statistics at the table's right.
constexpr int hornNoteWidth = 180;
// Horizontal gap between the horn note and the panel it stands beside.
constexpr int noteGap = 4;
const char* const hornNote =
    "This bet places the \"Bet Amount\" you select on the \"Two Aces\", \"Tweleve\", \"Three\", and \"Eleven\" "
    "simultaneously.  Your \"bet Amount\" is increased 4 fold.";

// Where a row of a category panel stands in the window.
int rowTopInWindow(RowPanel& panel, int row) {
    // Adds the caption's offset inside the panel to the panel's top, giving a y in the panel
    // parent's coordinates, as used to place the panels that open beside a row.
    return panel.y() + panel.caption(row).y();
}

// Families whose clicked cells also point at the row, so the highlight and figures follow a click
// as well as the pointer.
bool isNumberPanelFamily(Family f) {
    return f == Family::place || f == Family::buy || f == Family::layNo || f == Family::rightOdds ||
           f == Family::freeOddsOnNo || f == Family::proposition;
}

}  // namespace

BetPanels::BetPanels(BetWindow& window, TableState& table, std::function<void()> rollDice)
    : window_(window),
      table_(table),
      rollDice_(std::move(rollDice)),
      categories_(buildCategoryPanels(&window.panelParent())),
      amount_(new AmountPanel(&window.panelParent())),
      odds_(new OddsAmountPanel(&window.panelParent())),
      lay_(new LayAmountPanel(&window.panelParent())),
      noLineBetNote_(categories_.rightOdds->note(betNames::noLineBetNote)),
      noDontBetNote_(categories_.layOdds->note(betNames::noDontBetNote)) {
    // Connects each family whose code lies from passCome to layNo inclusive, so this relies on
    // familyCode ordering those families together.
    for (int code = familyCode(Family::passCome); code <= familyCode(Family::layNo); ++code)
        connectPanel(familyOf(code));
    // Switches and take-downs must be added before the close key and before showTableRules, which
    // may shrink the panels by the working switches' height.
    connectAmountPanels();
    addSwitches();
    addHornNote();
    addCloseKey();
    for (TextLabel* note : {noLineBetNote_, noDontBetNote_}) note->setTextColour(QColor(255, 255, 0));
    // The characters' words stay off the panels the player is betting in.
    for (QWidget* panel : std::initializer_list<QWidget*>{amount_, odds_, lay_, hornNote_}) keepClearOfBalloons(*panel);

    // The unit and the game odds chosen in an earlier game.
    state_.savedUnitText = storedUnitText(window_.settings());
    // A stored multiple above what this table allows is cut down, e.g. stored 10 with largestOdds
    // 5 gives 5.
    state_.oddsMultiple = std::min(storedOddsMultiple(window_.settings()), table_.rules.largestOdds);
    showUnitList(betUnitEntries(), state_.savedUnitText);
    chooseBetUnit(table_, state_, state_.savedUnitText);
    // The lay win starts from wherever the slider stands now, so the model and the slider agree
    // before anything is drawn.
    chooseLayWin(state_, lay_->winSlider().value());
    // Runs last: it draws the game odds, the fixed figures and then the whole model once
    // everything above is set.
    showTableRules();
}

void BetPanels::connectPanel(Family f) {
    RowPanel* panel = categories_.ofFamily(f);
    // Each lambda captures its family, so one set of handlers serves every panel and the rules
    // learn which panel sent the row.
    connect(panel, &RowPanel::rowPointed, this, [this, f](int row) { pointRow(f, row); });
    connect(panel, &RowPanel::captionClicked, this, [this, f](int row) { clickCaption(f, row); });
    connect(panel, &RowPanel::cellClicked, this, [this, f](int column, int row) { clickCell(f, column, row); });
}

void BetPanels::connectAmountPanels() {
    connect(amount_, &AmountPanel::amountPointed, this, &BetPanels::pointAmount);
    connect(amount_, &AmountPanel::amountClicked, this, &BetPanels::clickAmount);
    connect(&amount_->unitList(), &QComboBox::textActivated, this, &BetPanels::chooseUnit);
    connect(&odds_->oddsList(), &QComboBox::textActivated, this, &BetPanels::chooseGameOdds);
    // Each button below runs one rule function and then changed(), so the panels show the rule's
    // result straight away.
    connect(&amount_->noBet(), &Button3D::clicked, this, [this] {
        noBetAmount(table_, state_);
        changed();
    });
    connect(&odds_->oddsAmount(), &TextLabel::clicked, this, [this] {
        clickOddsAmount(table_, state_);
        changed();
    });
    connect(&odds_->noBet(), &Button3D::clicked, this, [this] {
        noBetOdds(table_, state_);
        changed();
    });
    connect(&lay_->winSlider(), &QSlider::valueChanged, this, [this](int win) {
        chooseLayWin(state_, win);
        changed();
    });
    connect(&lay_->setWin(), &Button3D::clicked, this, [this] {
        setWinAmount(table_, state_);
        changed();
    });
    connect(&lay_->noBet(), &Button3D::clicked, this, [this] {
        noBetLay(table_, state_);
        changed();
    });
    // All three Roll Dice twins share one slot; rollFromTwin tells them apart by sender().
    for (Button3D* twin : {&amount_->rollDice(), &odds_->rollDice(), &lay_->rollDice()})
        connect(twin, &Button3D::clicked, this, &BetPanels::rollFromTwin);
}

void BetPanels::addSwitches() {
    // Each switch is paired with the TableState flag it shows, and showModel ticks it from that
    // flag, so the box follows the table even when a rule changes the flag elsewhere.
    switches_ = {
        {addSwitch(*categories_.place, betNames::placeBetsOff, "Place Bets Off",
                   "When ticked, your place bets neither win nor lose.", setPlaceBetsOff),
         &TableState::placeBetsOff},
        {addSwitch(*categories_.rightOdds, betNames::oddsOffThisRoll, "Odds Off This Roll (Always Off On Come Out)",
                   "When ticked, your free odds neither win nor lose on the next roll.", setOddsOffThisRoll),
         &TableState::oddsOffThisRoll},
        {addSwitch(*categories_.buy, betNames::buyBetsOff, "Buy Bets Off",
                   "When ticked, your buy bets neither win nor lose.", setBuyBetsOff),
         &TableState::buyBetsOff},
        {addSwitch(*categories_.lay, betNames::noBetsWorkOnComeOut, "Action on the come-out roll",
                   "When ticked, your \"No\" bets work on the come-out roll too.", setNoBetsWorkOnComeOut),
         &TableState::noBetsWorkOnComeOut}};
    // Take-down buttons stand below the switch of their panel, because each control is placed at
    // the panel's current controlsTop and then grows the panel.
    addTakeDown(*categories_.place, betNames::takePlaceBetsDown, "Take Place Bets Down", takePlaceBetsDown);
    addTakeDown(*categories_.buy, betNames::takeBuyBetsDown, "Take Buy Bets Down", takeBuyBetsDown);
    addTakeDown(*categories_.lay, betNames::takeLayBetsDown, "Take the Don't (No) Bets Down", takeLayBetsDown);
    addTakeDown(*categories_.layOdds, betNames::takeDontBetsDown, "Take Don't Bets Down", takeDontBetsDown);
    // Last in their panels, so a table without the switch just leaves them off.
    const char* const working = "When ticked, your place, buy and hardway bets win and lose on the come-out roll too.";
    // A lambda without captures converts to the plain function pointer addSwitch takes.
    const auto setWorking = [](TableState& table, bool on) { setBetsWorkOnComeOut(table, on); };
    for (auto [panel, name] : {std::pair{categories_.place, betNames::placeBetsWorking},
                               std::pair{categories_.buy, betNames::buyBetsWorking}}) {
        // Both working boxes are bound to the same betsWorkOnComeOut flag, so ticking one shows as
        // ticked on the other after showModel.
        QCheckBox* box = addSwitch(*panel, name, "Working on come-out", working, setWorking);
        box->setToolTip(box->accessibleDescription());
        switches_.emplace_back(box, &TableState::betsWorkOnComeOut);
        workingSwitches_.push_back(box);
    }
}

// Beside the proposition panel, or beside the amount panel standing there,
// level with the horn: the rows below the horn may hold the player's bets.
void BetPanels::addHornNote() {
    // The height comes from wrapping the text 8 pixels narrower than the note, plus 8, leaving a
    // margin inside the label.
    const QFont font = tableFont(10, QFont::Bold);
    const int height =
        QFontMetrics(font).boundingRect(QRect(0, 0, hornNoteWidth - 8, 1000), Qt::TextWordWrap, hornNote).height() + 8;
    hornNote_ = addCaption(&window_.panelParent(), gameName(betNames::hornNote), hornNote,
                           QRect(0, 0, hornNoteWidth, height));
    hornNote_->setWordWrap(true);
    hornNote_->setFont(font);
    hornNote_->setBackgroundColour(QColor(40, 24, 16));
    hornNote_->setEdge(BevelLook::raised);
    // Hidden until pointRow shows it for the horn row.
    hornNote_->hide();
    // The note hides as soon as the pointer enters it, so it never stays under the pointer.
    connect(hornNote_, &TextLabel::pointerEntered, hornNote_, &QWidget::hide);
}

void BetPanels::addCloseKey() {
    // One Escape action is added to every panel, so Escape within any of them closes them all.
    closeKey_ = addKeyAction(*amount_, {Qt::Key_Escape});
    for (QWidget* panel : std::initializer_list<QWidget*>{odds_, lay_}) panel->addAction(closeKey_);
    for (RowPanel* panel : categories_.all()) panel->addAction(closeKey_);
    connect(closeKey_, &QAction::triggered, this, &BetPanels::closeAll);
}

QWidget* BetPanels::openPanel() const {
    // The amount, odds and lay panels are checked first, so when one of them shows beside a
    // category panel, it is the one returned.
    for (QWidget* amounts : std::initializer_list<QWidget*>{amount_, odds_, lay_})
        if (amounts->isVisible()) return amounts;
    for (RowPanel* panel : categories_.all())
        if (panel->isVisible()) return panel;
    return nullptr;
}

void BetPanels::placeHornNote() {
    RowPanel& panel = *categories_.proposition;
    // The note stands right of the amount panel while that panel shows, otherwise right of the
    // proposition panel.
    const QWidget& beside = amount_->isVisible() ? static_cast<QWidget&>(*amount_) : panel;
    // geometry().right() is the last pixel column inside the widget, so adding 1 reaches the first
    // column past it before the gap.
    hornNote_->move(beside.geometry().right() + 1 + noteGap, rowTopInWindow(panel, hornRow));
    hornNote_->raise();
}

QCheckBox* BetPanels::addSwitch(RowPanel& panel, const char* name, const char* caption, const char* description,
                                void (*rule)(TableState&, bool)) {
    auto* box = new QCheckBox(caption, &panel);
    box->setObjectName(gameName(name));
    box->setAccessibleDescription(QString::fromUtf8(description));
    box->setFont(tableFont(11, QFont::Bold));
    box->setStyleSheet("QCheckBox { color: rgb(238, 226, 200); }");
    // The box spans the panel less 8 pixels on each side at the current controlsTop, and the panel
    // then grows by switchHeight, so the next control starts below it.
    box->setGeometry(8, panel.controlsTop(), panel.width() - 16, switchHeight - 2);
    panel.growBy(switchHeight);
    // The rule receives the new tick state; showModel then ticks the box from the table again.
    connect(box, &QCheckBox::clicked, this, [this, rule](bool checked) {
        rule(table_, checked);
        changed();
    });
    return box;
}

Button3D* BetPanels::addTakeDown(RowPanel& panel, const char* name, const char* caption, void (*rule)(TableState&)) {
    Button3D* button = addButton(&panel, gameName(name), caption,
                                 QRect(8, panel.controlsTop(), panel.width() - 16, switchHeight + 2));
    button->setFont(tableFont(11, QFont::Bold));
    // Grows 2 pixels more than the button's height, leaving a gap below it.
    panel.growBy(switchHeight + 4);
    button->setAccessibleDescription(QStringLiteral("Takes these bets off the table."));
    connect(button, &Button3D::clicked, this, [this, rule] {
        rule(table_);
        changed();
    });
    return button;
}

void BetPanels::open(Family f) {
    state_.openFamily = f;
    state_.shownFamily = f;
    // The free lay odds rows are worked out before the panel shows them.
    if (f == Family::freeOddsOnNo) showLayOddsRows(table_, state_);
    // ofFamily gives null for families without a category panel; the state still changes for them.
    if (RowPanel* panel = categories_.ofFamily(f)) {
        panel->show();
        panel->raise();
    }
    changed();
}

void BetPanels::closeAll() {
    // Only the shown family is cleared; openFamily keeps the family last bet from.
    state_.shownFamily = Family::none;
    hoveredFamily_ = Family::none;
    hoveredRow_ = 0;
    hoveredAmount_ = 0;
    for (RowPanel* panel : categories_.all()) {
        panel->hide();
        panel->showNormalColours();
    }
    amount_->hide();
    odds_->hide();
    lay_->hide();
    // Every amount label goes back to the normal colour, the chosen one too; showModel colours the
    // chosen label again.
    for (int i = 0; i < AmountPanel::labelCount; ++i)
        amount_->amountLabel(i).setBackgroundColour(betColour::amountNormal);
    hornNote_->hide();
}

void BetPanels::relabelLinePanels() {
    const bool comeOut = table_.comeOut;
    // On the come-out the line panels name the Pass and Don't Pass bets; once a point is on they
    // name Come and Don't Come.
    categories_.passCome->heading().setText(comeOut ? "Pass Line Bet" : "Come Line Bet");
    categories_.passCome->caption(0).setText(comeOut ? "Pass Bet Pays 1 to 1" : "Come Bet Pays 1 to 1");
    categories_.dontPassCome->heading().setText(comeOut ? "Don't Pass Bet" : "Don't Come Bet");
    categories_.dontPassCome->caption(0).setText(comeOut ? "Don't Pass Pays 1 to 1" : "Don't Come Pays 1 to 1");
    showLineFigures();
}

// The line panels tell the edges of the bets they make now, alone and with odds.
void BetPanels::showLineFigures() {
    for (const bool rightWay : {true, false}) {
        // The figures depend on the come-out, the game odds multiple and the table rules, so they
        // are redrawn after any of these change.
        const LinePanelInfo info = linePanelInfo(rightWay, table_.comeOut, state_.oddsMultiple, table_.rules);
        RowPanel& panel = rightWay ? *categories_.passCome : *categories_.dontPassCome;
        panel.edge().setText(shown(info.houseEdge));
        panel.note(rightWay ? betNames::passComeOddsNote : betNames::dontPassComeOddsNote)->setText(shown(info.oddsNote));
    }
}

// Big 6 and 8, twins, and the field show their odds and edge whatever is pointed at.
void BetPanels::showFixedFigures() {
    // Row 0 stands for the whole panel, since these figures do not depend on the row.
    const BetInfo big = betInfo(Family::bigSixEight, 0, state_.oddsMultiple, table_.rules);
    categories_.bigSixEight->trueOdds()->setText(shown(big.trueOdds));
    categories_.bigSixEight->edge().setText(shown(big.houseEdge));
    categories_.field->edge().setText(shown(betInfo(Family::field, 0, state_.oddsMultiple, table_.rules).houseEdge));
}

void BetPanels::showUnitsAgain() {
    showUnitList(betUnitEntries(), state_.savedUnitText);
    showModel();
}

void BetPanels::pointRow(Family f, int row) {
    RowPanel& panel = *categories_.ofFamily(f);
    // hoveredRow_ holds row + 1, so pointing at the same row of the same panel again does nothing.
    if (hoveredFamily_ == f && hoveredRow_ == row + 1) return;
    // Only a row of the same panel is given back its own colour here.
    if (hoveredFamily_ == f && hoveredRow_ > 0) panel.caption(hoveredRow_ - 1).setBackgroundColour(panel.rowColour(hoveredRow_ - 1));
    hoveredFamily_ = f;
    hoveredRow_ = row + 1;
    // Big 6 and 8 rows take a darker highlight than the other panels' rows.
    panel.caption(row).setBackgroundColour(f == Family::bigSixEight ? betColour::pointedBigRow : betColour::pointedRow);
    const PointedRow pointed = pointAtPanelRow(table_, state_, f, row);
    // When the rule layer says the row shows no figures, the highlight stays but the odds, the
    // edge and the horn note are left as they are.
    if (!pointed.showsInfo) return;
    if (TextLabel* trueOdds = panel.trueOdds()) trueOdds->setText(shown(pointed.info.trueOdds));
    panel.edge().setText(shown(pointed.info.houseEdge));
    if (f != Family::proposition) return;
    // The note is placed before it shows, so it appears beside whichever panel stands by the
    // proposition panel now.
    if (pointed.hornNote) placeHornNote();
    hornNote_->setVisible(pointed.hornNote);
}

void BetPanels::clickCaption(Family f, int row) {
    if (f == Family::layNo) {
        // A lay caption opens the lay panel without a click sound, placed aboveRow above the
        // panel's first row.
        openLayPanelAt(row, false, 0, aboveRow);
        return;
    }
    if (!isAmountFamily(f)) return;
    // A caption opens the amount panel with a click sound only for buy bets.
    openAmountPanelAt(f, row, f == Family::buy);
}

void BetPanels::clickCell(Family f, int column, int row) {
    // The row is pointed at first, so its highlight and figures show even when no pointer movement
    // came before the click.
    if (isNumberPanelFamily(f) || f == Family::bigSixEight) pointRow(f, row);
    if (isAmountFamily(f)) {
        openAmountPanelAt(f, row, true);
        // The lesson is told only after the amount panel is open.
        if (f == Family::proposition) window_.propositionBoxClicked();
    } else if ((f == Family::rightOdds || f == Family::freeOddsOnNo) && column == 1) {
        openOddsPanelAt(f, row);
    } else if (f == Family::layNo && column < 2) {
        openLayPanelAt(row, true, 1, layPanelAboveRow);
    }
}

void BetPanels::openAmountPanelAt(Family f, int row, bool playClick) {
    // openFamily is set before the rule runs, so the rule works on the family clicked.
    state_.openFamily = f;
    openAmountPanel(table_, state_, row, playClick);
    // While the rule asks for buy units, the unit list holds the buy entries instead of the bet
    // units.
    if (state_.buyUnits) showUnitList(buyUnitEntries(), state_.unitText);
    RowPanel& panel = *categories_.ofFamily(f);
    // The field panel has one row, so the amount panel aligns with its top; otherwise it stands
    // aboveRow over the row, e.g. a row top of 100 gives 76, and a row top of 10 gives -14, which
    // is clamped to 0.
    const int top = f == Family::field ? panel.y() : rowTopInWindow(panel, row) - aboveRow;
    amount_->move(panel.x() + panel.width(), std::max(0, top));
    amount_->show();
    amount_->raise();
    // The horn note stands beside the amount panel while it shows, so it moves with it.
    if (hornNote_->isVisible()) placeHornNote();
    changed();
}

void BetPanels::openOddsPanelAt(Family f, int row) {
    const Refusal refusal = f == Family::rightOdds ? openRightOddsRow(table_, state_, row)
                                                   : openLayOddsRow(table_, state_, row);
    // A refused row leaves the odds panel shut and the model undrawn.
    if (refusal != Refusal::none) return;
    RowPanel& panel = *categories_.ofFamily(f);
    odds_->move(panel.x() + panel.width(), std::max(0, rowTopInWindow(panel, row) - aboveRow));
    odds_->show();
    odds_->raise();
    changed();
}

void BetPanels::openLayPanelAt(int row, bool playClick, int besideRow, int above) {
    openLayPanel(table_, state_, row, playClick);
    RowPanel& panel = *categories_.lay;
    // The lay panel is placed from besideRow, not from the row bet on: caption clicks use row 0
    // with aboveRow, cell clicks use row 1 with layPanelAboveRow.
    lay_->move(panel.x() + panel.width(), std::max(0, rowTopInWindow(panel, besideRow) - above));
    lay_->show();
    lay_->raise();
    changed();
}

// The list shows these entries with the one naming the unit of `chosen` selected.
void BetPanels::showUnitList(std::span<const std::string> entries, const std::string& chosen) {
    QComboBox& list = amount_->unitList();
    // Blocks the list's signals while it is rebuilt, so clearing and filling it does not look like
    // a player's choice.
    const QSignalBlocker quiet(&list);
    list.clear();
    for (const std::string& entry : entries) {
        list.addItem(shown(entry));
        // Entries are matched by their unit, not by their text, so any wording of the same unit
        // selects it; if several match, the last one stays selected.
        if (unitOfText(entry) == unitOfText(chosen)) list.setCurrentIndex(list.count() - 1);
    }
}

void BetPanels::pointAmount(int index) {
    // hoveredAmount_ is 1-based like hoveredRow_, 0 meaning none.
    if (hoveredAmount_ == index + 1) return;
    const auto normalUnlessChosen = [this](int i, const QColor& colour) {
        // The chosen amount label keeps its chosen colour whatever is pointed at.
        if (state_.chosenAmount != i + 1) amount_->amountLabel(i).setBackgroundColour(colour);
    };
    if (hoveredAmount_ > 0) normalUnlessChosen(hoveredAmount_ - 1, betColour::amountNormal);
    normalUnlessChosen(index, betColour::amountPointed);
    amount_->amountLabel(index).setToolTip("Click here to set the bet amount");
    hoveredAmount_ = index + 1;
}

// The player's character bets as the amount goes on the table; the lesson
// speaks of the bet once it shows.
void BetPanels::clickAmount(int index) {
    window_.playHumanBetGesture();
    // The rule layer counts amount labels from 1, so index 0 is amount 1.
    clickAmountLabel(table_, state_, index + 1);
    changed();
    window_.betAmountClicked();
}

void BetPanels::chooseUnit(const QString& text) {
    const std::string entry = text.toStdString();
    // A refused entry leaves the stored unit and the panels as they were.
    if (!chooseUnitEntry(table_, state_, entry)) return;
    // Only a unit choice the state says to keep is saved for the next run.
    if (unitChoiceKept(state_)) saveUnitText(window_.settings(), entry);
    showModel();
}

void BetPanels::chooseUnitFromOptions(const QString& text) {
    // Text naming no unit is ignored.
    if (!unitOfText(text.toStdString())) return;
    // The bet unit list is rebuilt with this entry selected unless buy units show, in which case
    // the list stays as it is.
    if (!state_.buyUnits) showUnitList(betUnitEntries(), text.toStdString());
    chooseUnit(text);
}

void BetPanels::chooseGameOdds(const QString& text) {
    // Qualified with rollwell:: because inside this member an unqualified chooseGameOdds would
    // name the member itself.
    if (!rollwell::chooseGameOdds(table_, state_, text.toStdString())) return;
    saveGameOdds(window_.settings(), state_.oddsMultiple);
    showGameOdds();
    showModel();
}

// The odds panel names the game odds and lists those the table offers; the
// free odds panels and the line panels' notes tell the edges they leave.
void BetPanels::showGameOdds() {
    const QString entry = shown(oddsMultipleText(state_.oddsMultiple));
    odds_->gameOdds().setText(entry);
    QComboBox& list = odds_->oddsList();
    const QSignalBlocker quiet(&list);
    list.clear();
    for (std::string_view offered : gameOddsEntries(table_.rules)) list.addItem(shown(offered));
    // Selects the entry whose text matches the game odds now in force.
    list.setCurrentText(entry);
    for (const Family f : {Family::rightOdds, Family::freeOddsOnNo})
        categories_.ofFamily(f)->edge().setText(shown(betInfo(f, 0, state_.oddsMultiple, table_.rules).houseEdge));
    showLineFigures();
}

void BetPanels::showTableRules() {
    const bool offered = table_.rules.comeOutWorkingSwitch;
    // workingShown_ starts true, as the boxes were added; the panels grow or shrink only when it
    // changes, so calling this again never resizes them twice. A table without the switch shrinks
    // the place and buy panels by 24 pixels each.
    if (workingShown_ != offered) {
        workingShown_ = offered;
        for (QCheckBox* box : workingSwitches_) {
            box->setVisible(offered);
            static_cast<RowPanel*>(box->parentWidget())->growBy(offered ? switchHeight : -switchHeight);
        }
    }
    showGameOdds();
    showFixedFigures();
    showModel();
}

void BetPanels::rollFromTwin() {
    // The amount panel's twin clears the chosen amount before rolling; the odds and lay twins
    // leave it.
    if (sender() == &amount_->rollDice()) state_.chosenAmount = 0;
    rollDice_();
}

void BetPanels::showModel() {
    const HumanCells& c = table_.cells;
    // Single-cell columns get a span of one element.
    categories_.passCome->showColumn(0, std::span(&c.passComeBetAmount, 1));
    categories_.dontPassCome->showColumn(0, std::span(&c.dontPassComeAmount, 1));
    categories_.field->showColumn(0, std::span(&c.fieldBetAmount, 1));
    categories_.place->showColumn(0, c.placeBetAmount);
    categories_.buy->showColumn(0, c.buyBetAmount);
    categories_.buy->showColumn(1, c.buyCommissionDue);
    categories_.lay->showColumn(0, c.layBetAmount);
    categories_.lay->showColumn(1, c.layWin);
    categories_.lay->showColumn(2, c.layCommissionDue);
    categories_.proposition->showColumn(0, c.propBetAmnt);
    categories_.bigSixEight->showColumn(0, c.big6_8BetAmount);
    categories_.rightOdds->showColumn(0, c.passCome);
    categories_.rightOdds->showColumn(1, c.rFreeOddsBet);
    categories_.layOdds->showColumn(0, c.dontPassCome);
    categories_.layOdds->showColumn(1, c.freeLayOddsBet);
    categories_.layOdds->showColumn(2, c.freeLayOddsWin);
    // The first six rows of both free odds panels show only where the matching line or don't bet
    // row holds a bet, so odds cannot be set without a bet to base them on.
    for (int i = 0; i < 6; ++i) {
        const bool lineBet = !c.passCome[static_cast<std::size_t>(i)].empty();
        const bool dontBet = !c.dontPassCome[static_cast<std::size_t>(i)].empty();
        for (int column = 0; column < 2; ++column) categories_.rightOdds->cell(column, i).setVisible(lineBet);
        for (int column = 0; column < 3; ++column) categories_.layOdds->cell(column, i).setVisible(dontBet);
    }
    for (int i = 0; i < AmountPanel::labelCount; ++i) {
        TextLabel& label = amount_->amountLabel(i);
        label.setText(shown(state_.amountLabels[static_cast<std::size_t>(i)]));
        const bool chosen = state_.chosenAmount == i + 1;
        label.setTextColour(chosen ? Qt::black : Qt::white);
        // The chosen label is black on green; a label that is not chosen keeps the pointed colour
        // while the pointer is on it.
        if (chosen) label.setBackgroundColour(betColour::amountChosen);
        else if (hoveredAmount_ != i + 1) label.setBackgroundColour(betColour::amountNormal);
    }
    odds_->oddsAmount().setText(shown(state_.oddsAmount.text()));
    lay_->winAmount().setText(shown(state_.winAmount.text()));
    // Each switch is ticked from its table flag through the member pointer.
    for (auto& [box, flag] : switches_) box->setChecked(table_.*flag);
    showNotes();
    // The window is told last, after every panel shows the model.
    window_.tableChanged();
}

void BetPanels::showNotes() {
    noLineBetNote_->setVisible(state_.noLineBetNote);
    noDontBetNote_->setVisible(state_.noDontBetNote);
}

// Every change goes through here, so redrawing the model is in one place.
void BetPanels::changed() { showModel(); }

}  // namespace rollwell
