#pragma once

#include "base/task.h"

#include "base/colour.h"
#include "kit/qt/widgets/panel_3d.h"
#include "money/qt/money_window_host.h"
#include "table/rooms_colour_table.h"

class QCheckBox;

namespace rollwell {

enum class Goal;
class BankrollControls;
class Button3D;
class TextLabel;

// The money-manager panel `ssp_lendAmount` on the table: the bankroll
// chooser, the win-goal and loss-limit sliders, "Do not activate the  Money
// Manager" `chk_bankRoll`, "OK" `ssc_ok_0`, "<< Back" `ssc_ok_1` and "Money
// Manager Information" `ssc_moneyMnager`. Every click goes to the money
// manager's rules; the panel shows what they decide. Enter presses its OK.
class MoneyManagerPanel : public Panel3D {
    Q_OBJECT

public:
    explicit MoneyManagerPanel(const MoneyWindowParts& parts);

    BankrollControls& controls() { return *controls_; }
    QCheckBox& skipBox() { return *skip_; }
    Button3D& ok() { return *ok_; }
    Button3D& back() { return *back_; }
    Button3D& information() { return *information_; }
    // While its OK can be pressed, Enter presses it wherever the keyboard is
    // on the table, but for the panel's own buttons, which keep theirs.
    bool takesEnterFrom(const QWidget& focus) const;

    // The chooser, the goals and the check box as the money manager has them.
    void showModel();
    // Shows the panel; finishes once a bankroll is confirmed or "<< Back" is pressed.
    Task<> askForBankroll();
    // The statistics panel's "Bank Roll": the panel opens without "<< Back";
    // the next OK takes the new bankroll.
    void openForNewBankroll();
    // A room's colour for the "Bank Roll" heading and the chooser; the other elements are not the panel's.
    void setRoomColour(RoomElement element, Rgb colour);

signals:
    // The OK took a bankroll, or "<< Back" was pressed.
    void answered();

private:
    void pressOk();
    void pressBack();
    void pressInformation();
    void pickChoice(int index);
    void typeBankroll();
    void moveGoal(Goal goal, int percent);
    void changeSkip(bool skip);

    MoneyWindowParts parts_;
    TextLabel* bankRollHeading_;
    BankrollControls* controls_;
    QCheckBox* skip_;
    Button3D* ok_;
    Button3D* back_;
    Button3D* information_;
};

}  // namespace rollwell
