#pragma once

#include <QObject>

#include "base/task.h"
#include "bets/bet_menu.h"
#include "bets/qt/bet_panels.h"
#include "bets/qt/row_walk.h"

namespace rollwell {

class BetWindow;
struct TableState;

// The bet menu `ssp_menu` on screen: it forwards the rows, the way switch
// and Roll Dice to the bet menu's rules and shows what they decide; the
// arrows walk its rows and the open panel's.
class BetMenuController : public QObject {
    Q_OBJECT

public:
    BetMenuController(BetWindow& window, TableState& table);

    void chooseCategory(int row);
    void switchWay(int index);
    void relabelBetMenu();
    void closeBetPanels();
    void showNormalColours();
    // "Game Options" pressed: no row is chosen and none lights.
    void clearChosenRow();

    // The options panel's twins of the odds list `cbo_odds` and the unit list
    // `cbo_betUnit`: a choice there is taken and stored as one here would be.
    void chooseGameOdds(const QString& text);
    void chooseBetUnitText(const QString& text);
    // The unit kept for the amount labels (the list's entry), and the game odds, 1 or 2.
    QString betUnitText() const;
    OddsMultiple gameOdds() const;

    BetPanels& panels() { return panels_; }
    const BetMenu& menu() const { return menu_; }
    int chosenMenuRow() const { return menu_.chosenRow; }

private:
    void pointAtMenu();
    // Roll Dice from the menu or a panel: the panels close first, so nothing
    // covers the roll's question or the dice.
    void rollFromTable();
    Task<> rollAndFollow();
    void showMenu();

    BetWindow& window_;
    TableState& table_;
    BetMenu menu_;
    BetPanels panels_;
    RowWalk rowWalk_;
};

}  // namespace rollwell
