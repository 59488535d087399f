#pragma once

#include <QObject>

#include "bets/bet_menu.h"
#include "bets/qt/bet_panels.h"

namespace rollwell {

class BetWindow;
struct TableState;

// The bet menu `ssp_menu` on screen: it forwards the rows, the way switch
// and Roll Dice to the bet menu's rules and shows what they decide.
class BetMenuController : public QObject {
    Q_OBJECT

public:
    BetMenuController(BetWindow& window, TableState& table);

    void chooseCategory(int row);
    void switchWay(int index);
    void relabelBetMenu();
    void closeBetPanels();
    void showNormalColours();

    BetPanels& panels() { return panels_; }
    const BetMenu& menu() const { return menu_; }
    int chosenMenuRow() const { return menu_.chosenRow; }

private:
    void pointAtMenu();
    // Roll Dice from the menu or a panel: the panels close first, so nothing
    // covers the roll's question or the dice.
    void rollFromTable();
    void showMenu();

    BetWindow& window_;
    TableState& table_;
    BetMenu menu_;
    BetPanels panels_;
};

}  // namespace rollwell
