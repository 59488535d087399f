#pragma once

#include <QObject>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "bets/bet_panel_state.h"
#include "bets/qt/category_panels.h"
#include "engine/bet_family.h"

class QAction;
class QCheckBox;

namespace rollwell {

class AmountPanel;
class Button3D;
class BetWindow;
class LayAmountPanel;
class OddsAmountPanel;
class RowPanel;
class TextLabel;
struct TableState;

// The category panels with the amount, odds and lay panels beside them. They
// show the rule layer's model and hand every click to the bet rules; after
// each change the window shows the table again. Escape closes them.
class BetPanels : public QObject {
    Q_OBJECT

public:
    // `rollDice`: what the Roll Dice twins of the amount, odds and lay panels do.
    BetPanels(BetWindow& window, TableState& table, std::function<void()> rollDice);

    BetPanelState& state() { return state_; }
    const BetPanelState& state() const { return state_; }
    AmountPanel& amountPanel() { return *amount_; }
    // The amount, odds or lay panel in sight, else the category panel in sight; null when none is open.
    QWidget* openPanel() const;
    // Escape on the open panels, for what must take Escape before them.
    QAction& closeKey() { return *closeKey_; }

    // Shows the panel of a family and makes it the one bet from.
    void open(Family family);
    // Every panel hides and takes its normal colours.
    void closeAll();
    // The line panels' headings, captions and figures follow the point.
    void relabelLinePanels();
    // The fourteen units are back in the list, the saved one chosen.
    void showUnitsAgain();
    // Every cell, amount and switch shows the model again.
    void showModel();
    // The free odds panels' notes show while the model keeps them.
    void showNotes();
    // An entry of an odds list ("1x", "2x") was chosen: the game odds
    // change, are stored and size the odds being set again.
    void chooseGameOdds(const QString& text);
    // A unit entry chosen in the options panel: as a choice in the unit list.
    void chooseUnitFromOptions(const QString& text);
    // The table's rules changed: its odds, its edges and, where it has one,
    // the working switch.
    void showTableRules();

private:
    void connectPanel(Family family);
    void connectAmountPanels();
    void addSwitches();
    void addHornNote();
    void addCloseKey();
    void placeHornNote();
    void pointRow(Family family, int row);
    void clickCaption(Family family, int row);
    void clickCell(Family family, int column, int row);
    void openAmountPanelAt(Family family, int row, bool playClick);
    void openOddsPanelAt(Family family, int row);
    void openLayPanelAt(int row, bool playClick, int besideRow, int above);
    void showUnitList(std::span<const std::string> entries, const std::string& chosen);
    void pointAmount(int index);
    void clickAmount(int index);
    void chooseUnit(const QString& text);
    void showGameOdds();
    void showLineFigures();
    void showFixedFigures();
    void changed();
    QCheckBox* addSwitch(RowPanel& panel, const char* name, const char* caption, const char* description,
                         void (*rule)(TableState&, bool));
    Button3D* addTakeDown(RowPanel& panel, const char* name, const char* caption, void (*rule)(TableState&));
    void rollFromTwin();

    BetWindow& window_;
    TableState& table_;
    std::function<void()> rollDice_;
    BetPanelState state_;
    CategoryPanels categories_;
    AmountPanel* amount_;
    OddsAmountPanel* odds_;
    LayAmountPanel* lay_;
    TextLabel* hornNote_ = nullptr;
    QAction* closeKey_ = nullptr;
    TextLabel* noLineBetNote_;
    TextLabel* noDontBetNote_;
    Family hoveredFamily_ = Family::none;
    int hoveredRow_ = 0;  // 1 + the row pointed at last; 0 = none
    int hoveredAmount_ = 0;
    std::vector<std::pair<QCheckBox*, bool TableState::*>> switches_;
    std::vector<QCheckBox*> workingSwitches_;
    bool workingShown_ = true;  // as added; the table's rules say whether they stay
};

}  // namespace rollwell
