#pragma once

#include "base/task.h"

#include "kit/qt/widgets/panel_3d.h"
#include "money/qt/money_window_host.h"

namespace rollwell {

class Button3D;
class TextLabel;

// The previous-session prompt `ssp_previousGame`: the stored start date and
// purse, "Keep Purse" `ssc__previousGame_0`, "Reset Purse"
// `ssc__previousGame_1` and the purse lesson button `ssc_purseWhat`.
class PreviousGamePanel : public Panel3D {
    Q_OBJECT

public:
    explicit PreviousGamePanel(const MoneyWindowParts& parts);

    TextLabel& heading() { return *heading_; }
    TextLabel& date() { return *date_; }
    TextLabel& purse() { return *purse_; }
    Button3D& keep() { return *keep_; }
    Button3D& reset() { return *reset_; }

    // Shows the money manager's prompt; finishes once it is answered, and hides.
    Task<> askForAnswer();

signals:
    void answered();

private:
    MoneyWindowParts parts_;
    TextLabel* heading_;
    TextLabel* date_;
    TextLabel* purse_;
    Button3D* keep_;
    Button3D* reset_;
};

}  // namespace rollwell
