#pragma once

#include <QWidget>
#include <array>

namespace rollwell {

class Button3D;
class Panel3D;
class TextLabel;

// The look of the game-result window, shared by `frm_winGoal` and its
// lesson look-alike `frm_winGoalDummy`: a small window above every other
// one, with "OK" `ssc_winGoalOK`, "Change Bank Roll" `SSCommand1`, the
// result text `lbl_progress`, the red notice `lbl_move`, the five columns
// `lbl_winGoal_0..4` and, seen only when the window grows, `lbl_extra`.
class WinGoalForm : public QWidget {
    Q_OBJECT

public:
    // The columns by their `lbl_winGoal` index.
    enum Column { purseColumn, winGoalColumn, bankrollColumn, lossLimitColumn, amountColumn };

    WinGoalForm(const QString& name, QWidget* owner);

    TextLabel& column(Column which) { return *columns_[which]; }
    TextLabel& amountCaption() { return *amountCaption_; }
    TextLabel& progress() { return *progress_; }
    TextLabel& moveNotice() { return *move_; }
    TextLabel& extra() { return *extra_; }
    Button3D& ok() { return *ok_; }
    Button3D& changeBankroll() { return *changeBankroll_; }
    QRect progressPlace() const;

    // Taller by 55 pixels, revealing the band with `lbl_extra`, or back to its first height.
    void showGrown(bool grown);
    // Shows the window at the top of the screen, centred across 1024 pixels, in front.
    void showAtTop();

private:
    void addMoneyInfo();

    std::array<TextLabel*, 5> columns_{};
    TextLabel* amountCaption_;
    TextLabel* progress_;
    TextLabel* move_;
    TextLabel* extra_;
    Button3D* ok_;
    Button3D* changeBankroll_;
};

}  // namespace rollwell
