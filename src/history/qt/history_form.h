#pragma once

#include <QWidget>
#include <array>

class QRadioButton;
class QScrollBar;

namespace rollwell {

class BankrollChart;
class Button3D;
class PictureHolder;
class TextBox;
class TextLabel;

// The roll history window `frm_history` with every control at its place: the
// slider `scr_diceRollHistory` and the roll `fxl_roll`, the dice `fxi_dice_0`
// and `fxi_dice_1`, the values `fxl_history_0..2` under their headings, the
// seat's name `fxl_historyName`, the lists `txt_betData_0..2`, the seat
// buttons `opt_historyPlayer_1..6` in `ssp_historyplayers`, "OK" `ssc_OK` and
// "Save Rolls" `ssc_saveRolls`; below them the chosen seat's bankroll chart.
class HistoryForm : public QWidget {
    Q_OBJECT

public:
    // The `fxl_history` values and the `txt_betData` lists by their index.
    enum Value { resultsAllRolls, pointRolled, resultsThisRoll };
    enum List { betsInPlay, betsWon, betsLost };

    explicit HistoryForm(QWidget* owner);

    QScrollBar& slider() { return *slider_; }
    TextLabel& roll() { return *roll_; }
    PictureHolder& die(int index) { return *dice_.at(static_cast<std::size_t>(index)); }
    TextLabel& value(Value which) { return *values_[which]; }
    TextLabel& seatName() { return *seatName_; }
    TextBox& list(List which) { return *lists_[which]; }
    // By the seat's index; the buttons read seats 1 to 6.
    QRadioButton& seatButton(int seat) { return *seatButtons_.at(static_cast<std::size_t>(seat)); }
    Button3D& ok() { return *ok_; }
    Button3D& saveRolls() { return *saveRolls_; }
    BankrollChart& chart() { return *chart_; }

    // The face fitted into the die's place; a null face leaves the place empty.
    void showDie(int index, const QPixmap& face);
    // At 85 pixels from the top of the screen, centred across 1024 pixels, in front.
    void showAtTop();

private:
    void addValues();
    void addLists();
    void addSeatButtons();

    QScrollBar* slider_;
    TextLabel* roll_;
    std::array<PictureHolder*, 2> dice_{};
    std::array<TextLabel*, 3> values_{};
    TextLabel* seatName_;
    std::array<TextBox*, 3> lists_{};
    std::array<QRadioButton*, 6> seatButtons_{};
    Button3D* ok_;
    Button3D* saveRolls_;
    BankrollChart* chart_;
};

}  // namespace rollwell
