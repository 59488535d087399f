/*
 * Connects HistoryForm's controls to the recorded history. The slider and the seat buttons both
 * lead to showRoll, which reads one roll for the chosen seat through historyPage and refreshes the
 * cells, dice, lists and chart. open sets the slider range and picks the human's seat before
 * showing. Closing by OK, Esc or the close button plays a sound and emits closed. Saving asks for
 * a file through a replaceable question and reads the dice only once the answer comes.
 */
#include "history/qt/history_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <limits>
#include <vector>

#include "engine/table_state.h"
#include "history/history_page.h"
#include "history/qt/bankroll_chart.h"
#include "history/qt/history_window_host.h"
#include "history/qt/rolls_file.h"
#include "history/roll_history.h"
#include "history/running_results.h"
#include "kit/qt/sound/sound_effect_player.h"
#include "kit/qt/widgets/button_3d.h"
#include "kit/qt/widgets/model_texts.h"
#include "kit/qt/widgets/text_box.h"
#include "kit/qt/widgets/text_label.h"

namespace rollwell {

namespace {

const QColor humanButtonText(128, 0, 0);
const QColor humanNameText(192, 0, 0);

void setTextColour(QWidget& widget, const QColor& colour) {
    QPalette colours = widget.palette();
    colours.setColor(QPalette::WindowText, colour);
    colours.setColor(QPalette::ButtonText, colour);
    widget.setPalette(colours);
}

}  // namespace

HistoryWindow::HistoryWindow(const RollHistory& history, const TableState& table, HistoryWindowHost& host)
    : HistoryForm(&host.historyOwner()), history_(history), table_(table), host_(host), askForFile_(askForRollsFile) {
    // Application modality blocks the rest of the game while the window is up.
    setWindowModality(Qt::ApplicationModal);
    connect(&slider(), &QScrollBar::valueChanged, this, &HistoryWindow::showRoll);
    // Each lambda captures its own seat index and passes it to chooseSeat on a click.
    for (int seat = 0; seat < seatCount; ++seat)
        connect(&seatButton(seat), &QRadioButton::clicked, this, [this, seat] { chooseSeat(seat); });
    connect(&ok(), &Button3D::clicked, this, &QWidget::close);
    connect(&saveRolls(), &Button3D::clicked, this, &HistoryWindow::askWhereToSaveRolls);
}

void HistoryWindow::open() {
    // Opening again while shown leaves the chosen roll and seat as they are.
    if (isVisible()) return;
    nameSeats();
    {
        // Blocked so that setting the range and value does not call showRoll before the seat is
        // chosen. When a human is seated, chooseSeat below shows the roll once.
        const QSignalBlocker quiet(&slider());
        slider().setMaximum(historySliderMaximum(table_));
        slider().setValue(slider().maximum());
    }
    // Save Rolls is enabled only when the history holds some dice.
    saveRolls().setEnabled(!historyDice(history_, table_).empty());
    if (table_.seated()) {
        seatButton(table_.humanSeat).setChecked(true);
        chooseSeat(table_.humanSeat);
    }
    showAtTop();
    slider().setFocus(Qt::ActiveWindowFocusReason);
}

void HistoryWindow::askWhereToSaveRolls() {
    host_.soundEffects().playSoundEffect(SoundEffect::min);
    askForFile_(*this, [this](const QString& file) { saveRollsTo(file); });
}

// The rolls are read once the file is chosen: the dialog does not hold the game.
void HistoryWindow::saveRollsTo(const QString& file) {
    const std::vector<ThrownDice> rolls = historyDice(history_, table_);
    if (!rolls.empty()) saveRollsFile(*this, rolls, file);
}

void HistoryWindow::closeEvent(QCloseEvent* event) {
    host_.soundEffects().playSoundEffect(SoundEffect::min);
    event->accept();
    emit closed();
}

void HistoryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    HistoryForm::keyPressEvent(event);
}

void HistoryWindow::nameSeats() {
    for (int seat = 0; seat < seatCount; ++seat) {
        QRadioButton& button = seatButton(seat);
        button.setText(shown(host_.seatName(seat)));
        // The human's seat is marked in dark red on its button; the others are black.
        setTextColour(button, seat == table_.humanSeat ? humanButtonText : QColor(Qt::black));
    }
}

void HistoryWindow::showRoll(int rollNumber) {
    const HistoryPage page = historyPage(history_, rollNumber, seat_);
    roll().setText(shown(page.roll));
    const std::array<int, 2> faces{page.dice.die1, page.dice.die2};
    for (int i = 0; i < 2; ++i) {
        const int face = faces[static_cast<std::size_t>(i)];
        // Faces outside 1 to 6 get a null pixmap, which leaves the die's place empty.
        showDie(i, face >= 1 && face <= 6 ? host_.dieFace(face, page.dice.red) : QPixmap());
    }
    value(resultsAllRolls).setText(shown(page.resultsAllRolls));
    value(pointRolled).setText(shown(page.pointRolled));
    value(resultsThisRoll).setText(shown(page.resultsThisRoll));
    list(betsInPlay).setText(shown(page.betsInPlay));
    list(betsWon).setText(shown(page.betsWon));
    list(betsLost).setText(shown(page.betsLost));
    // The chart covers every roll up to the slider's maximum; only its marker follows the roll
    // being shown.
    chart().showResults(runningResults(history_, slider().maximum(), seat_), rollNumber);
}

void HistoryWindow::chooseSeat(int seat) {
    host_.soundEffects().playSoundEffect(SoundEffect::min);
    seat_ = seat;
    // seat_ must be set before showRoll, which reads it.
    showRoll(slider().value());
    seatName().setText(shown(host_.seatName(seat)));
    seatName().setTextColour(seat == table_.humanSeat ? humanNameText : QColor(Qt::black));
}

}  // namespace rollwell
