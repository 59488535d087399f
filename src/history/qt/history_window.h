#pragma once

#include <QString>
#include <functional>

#include "engine/seats.h"
#include "history/qt/history_form.h"

namespace rollwell {

class HistoryWindowHost;
class RollHistory;
struct TableState;

// The roll history window: the slider picks a recorded roll, the seat
// buttons a seat, and the window shows that roll's dice in the colour they
// had, the dice total, the seat's running result and the roll's result, and
// the seat's bets in play, won and lost. It opens modally at the last roll
// with the human's seat chosen; "OK", Esc or the window's close button closes it.
// "Save Rolls" saves the dice of the rolls so far in a file the player chooses.
class HistoryWindow : public HistoryForm {
    Q_OBJECT

public:
    HistoryWindow(const RollHistory& history, const TableState& table, HistoryWindowHost& host);

    // Shows the window at the last roll, the human's seat chosen. The
    // running results must have been worked out (`openHistory`).
    void open();
    int shownSeat() const { return seat_; }

    // How "Save Rolls" asks for the file: the save dialog, unless a test
    // answers in its place.
    using FileQuestion = std::function<void(QWidget& over, std::function<void(const QString& file)> chosen)>;
    void askForFileWith(FileQuestion question) { askForFile_ = std::move(question); }
    // The file the player chose: the rolls so far are saved in it.
    void saveRollsTo(const QString& file);

signals:
    void closed();

protected:
    // Closing, by "OK" or by the window's own button, clicks.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void nameSeats();
    void showRoll(int rollNumber);
    void chooseSeat(int seat);
    void askWhereToSaveRolls();

    const RollHistory& history_;
    const TableState& table_;
    HistoryWindowHost& host_;
    int seat_ = noSeat;
    FileQuestion askForFile_;
};

}  // namespace rollwell
