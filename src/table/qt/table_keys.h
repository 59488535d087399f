#pragma once

#include <QObject>
#include <vector>

class QKeyEvent;
class QWidget;

namespace rollwell {

class MainWindow;
class TableWindowServices;
class TextLabel;

// The table's keys, seen before the control with the focus gets them, as the
// window takes keys first: Space (or Enter where no control takes it) rolls
// as Roll Dice does (during a roll it presses none of the table's other
// controls), and Enter answers the money manager's OK; the arrows
// walk the rows of the open panel, or of the bet menu when none is open;
// Escape closes the open panel; 1 to 5 pick an amount label while the amount
// panel shows, 1 to 6 a seat while the seats are offered. A text box keeps
// its own keys.
class TableKeys : public QObject {
    Q_OBJECT

public:
    TableKeys(MainWindow& window, TableWindowServices& services);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takeKey(const QKeyEvent& key, const QWidget& receiver);
    bool roll();
    bool isTableControl(const QWidget* focus) const;
    bool pressShownOk(const QWidget& receiver);
    bool step(int by);
    bool closeOpenPanel();
    bool pickAmount(int digit);
    bool pickSeat(int digit);
    // The rows the arrows walk now, in reading order.
    std::vector<TextLabel*> walkedRows() const;
    // The amount panel in sight, else the category panel; null when none is open.
    QWidget* openBetPanel() const;
    QWidget* shownChild(const QString& name) const;

    MainWindow& window_;
    TableWindowServices& services_;
    // The bet menu's rows and the table's buttons, in Tab order.
    std::vector<QWidget*> tableControls_;
};

}  // namespace rollwell
