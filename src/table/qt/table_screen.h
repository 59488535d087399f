#pragma once

namespace rollwell {

class MainWindow;
class TableView;
struct MoneyLabels;
struct TableState;

// The table as the player sees it, drawn again from the records whenever
// they change: the felt with its chips, puck and dice, the statistics, the
// legend's status lines and the money panels.
class TableScreen {
public:
    TableScreen(MainWindow& window, TableView& view, const TableState& table, const MoneyLabels& money)
        : window_(window), view_(view), table_(table), money_(money) {}

    void tableChanged();

private:
    MainWindow& window_;
    TableView& view_;
    const TableState& table_;
    const MoneyLabels& money_;
};

}  // namespace rollwell
