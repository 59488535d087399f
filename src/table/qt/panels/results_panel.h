#pragma once

#include "kit/qt/widgets/panel_3d.h"

namespace rollwell {

class Button3D;
class TextBox;

// The results panel `ssp_results`, "Results This Roll": the human's winners
// `txt_resultsWinner` beside the losers `txt_resultsLoser`, and "X" `ssc_hideResults`.
class ResultsPanel : public Panel3D {
    Q_OBJECT

public:
    explicit ResultsPanel(QWidget* parent);

    TextBox& winners() { return *winners_; }
    TextBox& losers() { return *losers_; }
    Button3D& closeButton() { return *close_; }

private:
    TextBox* winners_;
    TextBox* losers_;
    Button3D* close_;
};

}  // namespace rollwell
