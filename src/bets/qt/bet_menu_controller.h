#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "bets/qt/bet_panels.h"

namespace rollwell {

class MainWindow;
class TableWindowServices;
struct TableState;

// The bet menu `ssp_menu`: which category panel a row opens, the refusals,
// the row colours, the right-way / wrong-way switch and the texts that
// follow the point.
class BetMenuController : public QObject {
    Q_OBJECT

public:
    // `rollDice` runs a whole roll; `tableChanged` lets the table view show the chips again.
    BetMenuController(MainWindow& window, TableState& table, TableWindowServices& services,
                      std::function<void()> rollDice, std::function<void()> tableChanged);

    void chooseCategory(int row);
    void switchWay(int index);
    void relabelBetMenu();
    void closeBetPanels();

    BetPanels& panels() { return panels_; }
    int chosenMenuRow() const { return chosenMenuRow_; }

private:
    void pointAtMenu();
    // Roll Dice from the menu or a panel: the panels close first, so nothing
    // covers the roll's question or the dice.
    void rollFromTable();
    void afterRoll();
    int familyOfRow(int row) const;
    void showMenuTexts();
    void setRowLook(int row, const QColor& background, const QColor& text);
    bool isGrey(int row) const;

    MainWindow& window_;
    TableState& table_;
    TableWindowServices& services_;
    std::function<void()> rollDice_;
    BetPanels panels_;
    int chosenMenuRow_ = 0;
    bool menuPanelOpen_ = false;
};

}  // namespace rollwell
