#pragma once

#include <QObject>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "bets/bet_panel_state.h"
#include "bets/qt/category_panels.h"

class QCheckBox;

namespace rollwell {

class AmountPanel;
class Button3D;
class LayAmountPanel;
class MainWindow;
class OddsAmountPanel;
class RowPanel;
class TextLabel;
struct TableState;

// The category panels with the amount, odds and lay panels beside them. They
// show the rule layer's model and hand every click to the bet rules; after
// each change the window and the table view show the table again.
class BetPanels : public QObject {
    Q_OBJECT

public:
    struct Hooks {
        std::function<void()> tableChanged;  // the table view shows the chips again
        std::function<void()> rollDice;      // the Roll Dice twins
    };

    BetPanels(MainWindow& window, TableState& table, Hooks hooks);

    BetPanelState& state() { return state_; }
    const BetPanelState& state() const { return state_; }
    const CategoryPanels& categories() const { return categories_; }
    AmountPanel& amountPanel() { return *amount_; }
    OddsAmountPanel& oddsPanel() { return *odds_; }
    LayAmountPanel& layPanel() { return *lay_; }

    // Shows the panel of a family and makes it the one bet from.
    void open(int family);
    // Every panel hides and takes its normal colours.
    void closeAll();
    // The line panels' headings and captions follow the point.
    void relabelLinePanels();
    // Back to the fourteen units once the buy panel is done with.
    void restoreUnitsAfterBuy();
    // Every cell, amount and switch shows the model again.
    void showModel();

private:
    void connectPanel(int family);
    void connectAmountPanels();
    void addSwitches();
    void addHornNote();
    void pointRow(int family, int row);
    void clickCaption(int family, int row);
    void clickCell(int family, int column, int row);
    void openAmountPanelAt(int family, int row, bool playClick);
    void openOddsPanelAt(int family, int row);
    void openLayPanelAt(int row, bool playClick, int besideRow, int above);
    void showUnitList(std::span<const std::string> entries, const std::string& chosen);
    void pointAmount(int index);
    void clickAmount(int index);
    void chooseUnit(const QString& text);
    void changed();
    QCheckBox* addSwitch(RowPanel& panel, const char* name, const char* caption, void (*rule)(TableState&, bool));
    Button3D* addTakeDown(RowPanel& panel, const char* name, const char* caption, void (*rule)(TableState&));
    void rollFromTwin();

    MainWindow& window_;
    TableState& table_;
    Hooks hooks_;
    BetPanelState state_;
    CategoryPanels categories_;
    AmountPanel* amount_;
    OddsAmountPanel* odds_;
    LayAmountPanel* lay_;
    TextLabel* hornNote_ = nullptr;
    std::string savedUnitText_;
    int hoveredFamily_ = 0;
    int hoveredRow_ = 0;  // 1 + the row pointed at last; 0 = none
    int hoveredAmount_ = 0;
    std::vector<std::pair<QCheckBox*, bool TableState::*>> switches_;
};

}  // namespace rollwell
