#pragma once

#include "kit/qt/widgets/panel_3d.h"

namespace rollwell {

class Button3D;
class TextBox;

// The results panel `ssp_results`, "Results This Roll": the human's winners
// `txt_resultsWinner` beside the losers `txt_resultsLoser`, "X" `ssc_hideResults`
// and "Same Bets" `ssc_sameBetsAgain`, which puts back the bets the roll took.
class ResultsPanel : public Panel3D {
    Q_OBJECT

public:
    explicit ResultsPanel(QWidget* parent);

    TextBox& winners() { return *winners_; }
    TextBox& losers() { return *losers_; }
    Button3D& closeButton() { return *close_; }
    Button3D& sameBetsAgain() { return *again_; }

private:
    TextBox* winners_;
    TextBox* losers_;
    Button3D* close_;
    Button3D* again_;
};

}  // namespace rollwell
