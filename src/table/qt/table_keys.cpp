#include "table/qt/table_keys.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <algorithm>

#include "bets/qt/bet_control_names.h"
#include "bets/qt/bet_menu_panel.h"
#include "bets/qt/row_panel.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/focus_ring.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/shape_button.h"
#include "kit/qt/widgets/text_label.h"
#include "money/qt/money_control_names.h"
#include "settings/qt/option_control_names.h"
#include "signin/qt/sign_in_control_names.h"
#include "table/qt/main_window.h"
#include "table/qt/table_control_names.h"
#include "table/qt/table_window_services.h"

namespace rollwell {

namespace {

constexpr int amountKeys = 5;
constexpr int seatKeys = 6;

// Controls whose own keys these are: typing, lists, sliders and the options' ticks.
bool ownsTypingKeys(const QWidget* focus) {
    return qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QTextEdit*>(focus) ||
           qobject_cast<const QAbstractSpinBox*>(focus) || qobject_cast<const QComboBox*>(focus);
}
bool ownsSpace(const QWidget* focus) {
    return ownsTypingKeys(focus) || qobject_cast<const QCheckBox*>(focus) ||
           qobject_cast<const QRadioButton*>(focus);
}
bool ownsArrows(const QWidget* focus) {
    return ownsTypingKeys(focus) || qobject_cast<const QAbstractSlider*>(focus);
}
// A focused button or clickable row answers Enter itself.
bool ownsEnter(const QWidget* focus) {
    return focus != nullptr && (focus->focusPolicy() & Qt::TabFocus) != 0;
}

bool isClickableRow(const TextLabel* label) {
    return label->isVisible() && label->isEnabled() && label->isClickable();
}

std::vector<TextLabel*> clickableRows(const QWidget& panel) {
    std::vector<TextLabel*> rows;
    for (TextLabel* label : panel.findChildren<TextLabel*>())
        if (isClickableRow(label)) rows.push_back(label);
    std::sort(rows.begin(), rows.end(), [&panel](const TextLabel* a, const TextLabel* b) {
        const QPoint pa = a->mapTo(&panel, QPoint(0, 0));
        const QPoint pb = b->mapTo(&panel, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return rows;
}

// The table's own controls in the order a player reads the left column and
// then the rest of the table; panels that open later follow after them.
// Returns them in that order.
std::vector<QWidget*> orderTabs(const QWidget& window) {
    QStringList names{gameName(betNames::wayButtons, 1), gameName(betNames::wayButtons, 2)};
    for (int row = 1; row <= BetMenuPanel::rowCount; ++row) names << gameName(betNames::menuRows, row);
    names << gameName(tableNames::sameBetsAgain) << gameName(betNames::rollDice) << gameName(betNames::options)
          << gameName(tableNames::peripheryButtons, 0) << gameName(tableNames::peripheryButtons, 1)
          << gameName(tableNames::bankRoll) << gameName(tableNames::end) << gameName(tableNames::hideLegend)
          << gameName(tableNames::legendOff) << gameName(tableNames::gameTitles, 0);
    std::vector<QWidget*> ordered;
    for (const QString& name : names) {
        QWidget* next = window.findChild<QWidget*>(name);
        if (next == nullptr) continue;
        if (!ordered.empty()) QWidget::setTabOrder(ordered.back(), next);
        ordered.push_back(next);
    }
    return ordered;
}

}  // namespace

TableKeys::TableKeys(MainWindow& window, TableWindowServices& services)
    : QObject(&window), window_(window), services_(services) {
    // On the application, so the keys are seen whichever control holds the focus.
    qApp->installEventFilter(this);
    tableControls_ = orderTabs(window_);
    showFocusOnQtControls();
}

bool TableKeys::eventFilter(QObject* watched, QEvent* event) {
    const bool keyPress = event->type() == QEvent::KeyPress;
    if (!keyPress && event->type() != QEvent::ShortcutOverride) return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (target == nullptr || target->window() != &window_) return false;
    // A control hidden with the keyboard (the name box once the player signs
    // in, where no window manager moves the focus on) must not swallow keys:
    // the window takes them, and a shortcut goes to the game.
    if (!target->isVisible() && target != &window_) {
        target->clearFocus();
        if (!keyPress) {
            event->ignore();  // not overridden: the shortcut may fire
            return true;
        }
        target = &window_;
    }
    return keyPress && takeKey(static_cast<const QKeyEvent&>(*event), *target);
}

// `receiver` is the control the key went to, the one with the focus.
bool TableKeys::takeKey(const QKeyEvent& key, const QWidget& receiver) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QWidget* focus = &receiver;
    switch (key.key()) {
    // A held key rolls once. While the dice fly and the roll is called, the
    // focus has moved on from Roll Dice to the table's other controls: Space
    // presses none of them then. Otherwise a focused button takes it when
    // the dice cannot be rolled.
    case Qt::Key_Space:
        if (ownsSpace(focus)) return false;
        return key.isAutoRepeat() || roll() || (services_.rollUnderWay() && isTableControl(focus));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (key.isAutoRepeat()) return !ownsEnter(focus);
        return pressShownOk(receiver) || (!ownsEnter(focus) && roll());
    case Qt::Key_Up:
    case Qt::Key_Left:
        return !ownsArrows(focus) && step(-1);
    case Qt::Key_Down:
    case Qt::Key_Right:
        return !ownsArrows(focus) && step(1);
    case Qt::Key_Escape:
        return closeOpenPanel();
    default:
        break;
    }
    if (key.key() < Qt::Key_1 || key.key() > Qt::Key_9 || ownsTypingKeys(focus)) return false;
    const int digit = key.key() - Qt::Key_0;
    return pickAmount(digit) || pickSeat(digit);
}

bool TableKeys::isTableControl(const QWidget* focus) const {
    return std::find(tableControls_.begin(), tableControls_.end(), focus) != tableControls_.end();
}

bool TableKeys::roll() {
    Button3D& rollDice = window_.betMenu().rollDice();
    if (!rollDice.isVisible() || !rollDice.isEnabled()) return false;
    rollDice.click();
    return true;
}

// The money manager waits for its OK before anything else on the table; a
// button of its own that has the keyboard keeps Enter.
bool TableKeys::pressShownOk(const QWidget& receiver) {
    QWidget* manager = shownChild(gameName(moneyNames::moneyManager));
    auto* ok = manager == nullptr ? nullptr : manager->findChild<Button3D*>(gameName(moneyNames::ok));
    if (ok == nullptr || !ok->isVisible() || !ok->isEnabled()) return false;
    if (qobject_cast<const Button3D*>(&receiver) && manager->isAncestorOf(&receiver)) return false;
    ok->click();
    return true;
}

bool TableKeys::step(int by) {
    const std::vector<TextLabel*> rows = walkedRows();
    if (rows.empty()) return false;
    const auto at = std::find(rows.begin(), rows.end(), window_.focusWidget());
    const int count = static_cast<int>(rows.size());
    const int from = at == rows.end() ? (by > 0 ? -1 : count) : static_cast<int>(at - rows.begin());
    TextLabel& next = *rows[static_cast<std::size_t>((from + by + count) % count)];
    next.setFocus(Qt::TabFocusReason);
    // The row lights as it does under the pointer.
    emit next.pointerEntered();
    return true;
}

// The amount panels stand over the category panel they came from; the menu
// is walked when no panel is open.
std::vector<TextLabel*> TableKeys::walkedRows() const {
    QWidget* open = openBetPanel();
    if (open != nullptr)
        if (std::vector<TextLabel*> rows = clickableRows(*open); !rows.empty()) return rows;
    return clickableRows(window_.betMenu());
}

QWidget* TableKeys::openBetPanel() const {
    for (const char* amounts : {betNames::amountPanel, betNames::oddsAmountPanel, betNames::layAmountPanel})
        if (QWidget* shown = shownChild(gameName(amounts))) return shown;
    for (RowPanel* panel : window_.findChildren<RowPanel*>())
        if (panel->isVisible()) return panel;
    return nullptr;
}

bool TableKeys::closeOpenPanel() {
    if (shownChild(gameName(optionNames::optionsPanel))) {
        services_.closeOptionsPanel();
        return true;
    }
    if (openBetPanel() == nullptr) return false;
    services_.closeBetPanels();
    return true;
}

bool TableKeys::pickAmount(int digit) {
    if (digit > amountKeys || shownChild(gameName(betNames::amountPanel)) == nullptr) return false;
    auto* label = window_.findChild<TextLabel*>(gameName(betNames::amountLabels, digit - 1));
    if (label == nullptr || !isClickableRow(label)) return false;
    label->setFocus(Qt::TabFocusReason);
    emit label->clicked();
    return true;
}

bool TableKeys::pickSeat(int digit) {
    if (digit > seatKeys) return false;
    auto* seat = qobject_cast<ShapeButton*>(shownChild(gameName(signInNames::seatMarkers, digit)));
    if (seat == nullptr || !seat->isEnabled()) return false;
    emit seat->clicked();
    return true;
}

QWidget* TableKeys::shownChild(const QString& name) const {
    for (QWidget* found : window_.findChildren<QWidget*>(name))
        if (found->isVisible()) return found;
    return nullptr;
}

}  // namespace rollwell
