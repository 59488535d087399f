#include "table/qt/table_keys.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <algorithm>

#include "bets/qt/bet_menu_panel.h"
#include "bets/qt/bet_panels.h"
#include "kit/qt/key_actions.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/focus_ring.h"
#include "kit/qt/widgets/shape_button.h"
#include "kit/qt/widgets/text_label.h"
#include "money/qt/money_manager_panel.h"
#include "settings/qt/options_panel.h"
#include "table/qt/main_window.h"
#include "table/qt/panels/legend_panel.h"
#include "table/qt/panels/periphery_panel.h"
#include "table/qt/panels/results_panel.h"
#include "table/qt/panels/statistics_panel.h"
#include "table/qt/table_window_services.h"

namespace rollwell {

namespace {

// Controls whose own keys these are: typing, lists, sliders and the options' ticks.
bool ownsTypingKeys(const QWidget& focus) {
    return qobject_cast<const QLineEdit*>(&focus) || qobject_cast<const QTextEdit*>(&focus) ||
           qobject_cast<const QAbstractSpinBox*>(&focus) || qobject_cast<const QComboBox*>(&focus);
}
bool ownsSpace(const QWidget& focus) {
    return ownsTypingKeys(focus) || qobject_cast<const QCheckBox*>(&focus) ||
           qobject_cast<const QRadioButton*>(&focus);
}
bool ownsArrows(const QWidget& focus) {
    return ownsTypingKeys(focus) || qobject_cast<const QAbstractSlider*>(&focus);
}
// A focused button or clickable row answers Enter itself.
bool ownsEnter(const QWidget& focus) {
    return (focus.focusPolicy() & Qt::TabFocus) != 0;
}

// The table's own controls in the order a player reads the left column and
// then the rest of the table; panels that open later follow after them.
// Sets that Tab order and returns them in it.
std::vector<QWidget*> tabOrder(MainWindow& window) {
    BetMenuPanel& menu = window.betMenu();
    std::vector<QWidget*> controls{&menu.wayButton(1), &menu.wayButton(2)};
    for (int row = 1; row <= BetMenuPanel::rowCount; ++row) controls.push_back(&menu.row(row));
    controls.insert(controls.end(), {&window.results().sameBetsAgain(), &menu.rollDice(), &menu.options(),
                                     &window.periphery(0).button(), &window.periphery(1).button(),
                                     &window.statistics().bankRoll(), &window.statistics().end(),
                                     &window.legend().hideButton(), &window.legend().offButton(),
                                     window.titles().gameName[0]});
    for (std::size_t i = 1; i < controls.size(); ++i) QWidget::setTabOrder(controls[i - 1], controls[i]);
    return controls;
}

}  // namespace

TableKeys::TableKeys(MainWindow& window, TableWindowServices& services, const KeyOwners& owners)
    : QObject(&window), window_(window), services_(services), moneyManager_(owners.moneyManager) {
    // On the application, so the keys are seen whichever control holds the focus.
    qApp->installEventFilter(this);
    tableControls_ = tabOrder(window_);
    showFocusOnQtControls();
    standBackWhileShown(window_.betMenu().rollOnEnter(), owners.moneyManager);
    standBackWhileShown(owners.bets.closeKey(), owners.options);
    connect(&owners.options.closeKey(), &QAction::triggered, this, [this] { services_.closeOptionsPanel(); });
}

// A key comes to the focused control first as a question whether it keeps
// it (ShortcutOverride); kept, no action takes it.
bool TableKeys::eventFilter(QObject* watched, QEvent* event) {
    const bool keyPress = event->type() == QEvent::KeyPress;
    if (!keyPress && event->type() != QEvent::ShortcutOverride) return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (target == nullptr || target->window() != &window_) return false;
    // A control hidden with the keyboard (the name box once the player signs
    // in, where no window manager moves the focus on) must not swallow keys:
    // the window takes them, and the actions may have them.
    if (!target->isVisible() && target != &window_) {
        target->clearFocus();
        if (!keyPress) {
            event->ignore();  // not kept: the actions may have it
            return true;
        }
        target = &window_;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (keyPress) return swallowsSpace(key, *target);
    if (!keptByFocus(key, *target)) return false;
    event->accept();
    return true;
}

bool TableKeys::keptByFocus(const QKeyEvent& key, const QWidget& focus) const {
    switch (key.key()) {
    case Qt::Key_Space:
        return ownsSpace(focus);
    // The money manager waits for its OK before anything else on the table.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ownsEnter(focus) && !moneyManager_.takesEnterFrom(focus);
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return ownsArrows(focus);
    default:
        return key.key() >= Qt::Key_1 && key.key() <= Qt::Key_9 && ownsTypingKeys(focus);
    }
}

// While the dice fly and the roll is called, the focus has moved on from
// Roll Dice to the table's other controls: Space presses none of them then.
// Otherwise a focused button takes it when the dice cannot be rolled.
bool TableKeys::swallowsSpace(const QKeyEvent& key, const QWidget& focus) const {
    if (key.key() != Qt::Key_Space || ownsSpace(focus)) return false;
    return key.isAutoRepeat() || (services_.rollUnderWay() && isTableControl(&focus));
}

bool TableKeys::isTableControl(const QWidget* focus) const {
    return std::find(tableControls_.begin(), tableControls_.end(), focus) != tableControls_.end();
}

}  // namespace rollwell
