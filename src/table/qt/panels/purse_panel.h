#pragma once

#include <array>

#include "kit/qt/widgets/panel_3d.h"

namespace rollwell {

class TextLabel;

// The purse `ssp_register`: "Your Purse" `fxl_register` filling the panel,
// with the game session `fxl_sessions` and the games won and lost
// `fxl_winLoss_0/1` along its foot.
class PursePanel : public Panel3D {
    Q_OBJECT

public:
    explicit PursePanel(QWidget* parent);

    TextLabel& purse() { return *purse_; }
    TextLabel& session() { return *session_; }
    TextLabel& winLoss(int index) { return *winLoss_.at(static_cast<std::size_t>(index)); }

private:
    TextLabel* purse_;
    TextLabel* session_;
    std::array<TextLabel*, 2> winLoss_{};
};

}  // namespace rollwell
