#pragma once

#include <QObject>
#include <vector>

class QKeyEvent;
class QWidget;

namespace rollwell {

class BetPanels;
class MainWindow;
class MoneyManagerPanel;
class OptionsPanel;
class TableWindowServices;

// The panels whose keys the table orders among the others.
struct KeyOwners {
    BetPanels& bets;
    MoneyManagerPanel& moneyManager;
    OptionsPanel& options;
};

// The table's keyboard. Each key is an action of the control it presses or
// the panel it works on (Roll Dice's Space and Enter, the amount labels' and
// the seats' digits, the arrows of the bet menu's rows, the money manager's
// Enter, the panels' Escape); here the table says which gives way where two
// share a key: Roll Dice's Enter to the money manager's OK, the bet panels'
// Escape to the options panel's. Seen before the control with the focus
// gets them, the keys a focused control keeps stay its own: a text box its
// typing keys, a tick box its Space, a slider its arrows, whatever takes the
// keyboard its Enter unless the money manager waits. During a roll Space
// presses none of the table's controls; a held Space presses nothing more.
// A control hidden with the keyboard lets the keys go to the window. The
// table's controls get their Tab order here.
class TableKeys : public QObject {
    Q_OBJECT

public:
    TableKeys(MainWindow& window, TableWindowServices& services, const KeyOwners& owners);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keptByFocus(const QKeyEvent& key, const QWidget& focus) const;
    bool swallowsSpace(const QKeyEvent& key, const QWidget& focus) const;
    bool isTableControl(const QWidget* focus) const;

    MainWindow& window_;
    TableWindowServices& services_;
    const MoneyManagerPanel& moneyManager_;
    // The bet menu's rows and the table's buttons, in Tab order.
    std::vector<QWidget*> tableControls_;
};

}  // namespace rollwell
