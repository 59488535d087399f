#include "money/qt/bankroll_controls.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include "kit/qt/panel_looks.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/table_font.h"
#include "kit/qt/widgets/text_label.h"
#include "money/bankroll_chooser.h"
#include "money/bankroll_panel.h"
#include "money/money_manager.h"
#include "money/qt/money_colours.h"
#include "money/qt/money_control_names.h"

namespace rollwell {

namespace {

// The game's own headings, blanks and spelling as they are.
constexpr const char* winHeadingText = "             Win Goal                percentage of BankRoll   ";
constexpr const char* lossHeadingText = "                  Loss Limit                  percentage of Bank Rolll";

constexpr QSize chooserSize{169, 21};
constexpr QSize headingSize{169, 29};
constexpr QSize sliderSize{93, 15};
constexpr QSize percentSize{32, 15};
constexpr QSize amountSize{43, 15};
constexpr int smallestPercent = 1;
constexpr int largestPercent = 100;
constexpr int largeStep = 5;
// Room for the offered text "$ 10000, Click for choices >" and a typed amount.
constexpr int longestChooserText = 40;

void addGoalHeading(QWidget* panel, const char* text, QPoint place) {
    TextLabel* heading = addCaption(panel, QString(), text, QRect(place, headingSize));
    heading->setFont(tableFont(10, QFont::Bold));
    heading->setWordWrap(true);
}

TextLabel* addGoalLabel(QWidget* panel, int index, QPoint place, QSize size) {
    TextLabel* label = addCaption(panel, gameName(moneyNames::goalAmounts, index), QString(), QRect(place, size));
    label->setFont(tableFont(10, QFont::Bold));
    label->setTextColour(panelColour::figure);
    return label;
}

QComboBox* addChooser(QWidget* panel, QPoint place) {
    auto* chooser = new QComboBox(panel);
    chooser->setObjectName(gameName(moneyNames::bankrollChooser));
    chooser->setEditable(true);
    // The typing field holds the focus for the chooser: both read the same.
    for (QWidget* read : {static_cast<QWidget*>(chooser), static_cast<QWidget*>(chooser->lineEdit())}) {
        read->setAccessibleName(QStringLiteral("Bank Roll"));
        read->setAccessibleDescription(QStringLiteral("Pick a bank roll from the list or type an amount."));
    }
    chooser->setGeometry(QRect(place, chooserSize));
    // A typed amount is read by the OK; it never becomes an entry.
    chooser->setInsertPolicy(QComboBox::NoInsert);
    chooser->lineEdit()->setMaxLength(longestChooserText);
    for (const std::string& text : bankrollChoiceTexts()) chooser->addItem(shown(text));
    QPalette colours = chooser->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button}) colours.setColor(role, moneyColour::chooser);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText}) colours.setColor(role, Qt::white);
    chooser->setPalette(colours);
    chooser->setFont(tableFont(12, QFont::Bold));
    return chooser;
}

}  // namespace

BankrollControls::BankrollControls(QWidget* panel, const BankrollPlaces& places) : QObject(panel) {
    chooser_ = addChooser(panel, places.chooser);
    connect(chooser_, &QComboBox::activated, this, &BankrollControls::choicePicked);
    connect(chooser_->lineEdit(), &QLineEdit::textEdited, this, &BankrollControls::bankrollTyped);
    // The box holds the focus for its typing field, which takes the clicks: both are watched.
    chooser_->installEventFilter(this);
    chooser_->lineEdit()->installEventFilter(this);
    addGoalHeading(panel, winHeadingText, places.winHeading);
    addGoalRow(panel, Goal::win, places.winRow);
    addGoalHeading(panel, lossHeadingText, places.lossHeading);
    addGoalRow(panel, Goal::loss, places.lossRow);
}

void BankrollControls::addGoalRow(QWidget* panel, Goal goal, const GoalRowPlaces& places) {
    const std::size_t i = index(goal);
    const int first = static_cast<int>(2 * i);
    labels_[2 * i] = addGoalLabel(panel, first, places.percent, percentSize);
    labels_[2 * i + 1] = addGoalLabel(panel, first + 1, places.amount, amountSize);

    auto* slider = new QScrollBar(Qt::Horizontal, panel);
    slider->setObjectName(gameName(moneyNames::goalSliders, static_cast<int>(i)));
    slider->setGeometry(QRect(places.slider, sliderSize));
    slider->setRange(smallestPercent, largestPercent);
    slider->setPageStep(largeStep);
    // Scroll bars take no focus by default and turn their arrow keys round:
    // here Right and Up raise the percentage, Home and End go to the ends.
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->setInvertedControls(false);
    slider->setAccessibleName(goal == Goal::win ? QStringLiteral("Win Goal percentage of Bank Roll")
                                                : QStringLiteral("Loss Limit percentage of Bank Roll"));
    slider->setAccessibleDescription(goal == Goal::win
                                         ? QStringLiteral("The game ends won when your winnings reach it.")
                                         : QStringLiteral("The game ends lost when your losses reach it."));
    connect(slider, &QScrollBar::valueChanged, this, [this, goal](int percent) { emit goalMoved(goal, percent); });
    sliders_[i] = slider;
}

std::string BankrollControls::chooserText() const { return chooser_->currentText().toStdString(); }

void BankrollControls::showChooser(const std::string& text) { chooser_->setEditText(shown(text)); }

bool BankrollControls::showsMoreThanTheAmount() const {
    const std::string text = chooserText();
    return bankrollTypingText(text) != text;
}

void BankrollControls::readyForTyping() {
    if (showsMoreThanTheAmount()) chooser_->setEditText(shown(bankrollTypingText(chooserText())));
    chooser_->lineEdit()->selectAll();
}

bool BankrollControls::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Back from the list or from another window, the text is left as it was.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) break;
        // A click waits for its press: on the list's arrow it only opens the list.
        selectOnPress_ = reason == Qt::MouseFocusReason;
        if (!selectOnPress_) readyForTyping();
        break;
    }
    case QEvent::FocusOut:
        selectOnPress_ = false;
        break;
    case QEvent::MouseButtonPress:
        // The press would put the cursor inside the caption or undo the selection.
        if (watched != chooser_->lineEdit() || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
        if (!selectOnPress_ && !showsMoreThanTheAmount()) break;
        selectOnPress_ = false;
        readyForTyping();
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void BankrollControls::showGoals(const MoneyManager& money) {
    for (Goal goal : {Goal::win, Goal::loss}) {
        const QSignalBlocker quiet(sliders_[index(goal)]);
        sliders_[index(goal)]->setValue(goal == Goal::win ? money.winGoalPercent : money.lossLimitPercent);
    }
    const GoalLabels* goals[] = {&money.labels.winGoal, &money.labels.lossLimit};
    for (std::size_t i = 0; i < 2; ++i) {
        labels_[2 * i]->setText(shown(goals[i]->percent));
        labels_[2 * i + 1]->setText(shown(goals[i]->amount));
    }
}

}  // namespace rollwell
