#pragma once

#include <string>

#include "money/label_colour.h"

namespace rollwell {

// A goal's percent and amount labels (flx_mmAmount): "50%" and "$500". The
// money-manager panel and the result window's bankroll sub-panel show the same.
struct GoalLabels {
    std::string percent;
    std::string amount;
};

// The money texts and colours the panels show, exactly as written.
struct MoneyLabels {
    // Money-manager panel.
    std::string chooserText; // cbo_lendAmount
    GoalLabels winGoal;
    GoalLabels lossLimit;

    // Money display.
    std::string gameResult;                 // fxl_generic(1): "+ $ 25.00", "$ 0.00", "- $ 25.00"
    Rgb winGoalColour = labelColour::green; // fxl_moneyMan(0) "Win Goal"
    Rgb lossLimitColour = labelColour::green;
    std::string winGoalFigure;              // fxl_mmFigure(0)
    std::string lossLimitFigure;

    // Purse panel.
    std::string purse;   // fxl_register: "Your Purse $150"
    std::string session; // fxl_sessions: "Session 2"
    std::string won;     // fxl_winLoss(0): "Won  1"
    std::string lost;    // fxl_winLoss(1): "Lost 0"
};

// The game-result window frm_winGoal.
struct GameResultWindow {
    std::string caption;
    std::string progress;      // lbl_progress
    std::string purse;         // lbl_winGoal(0), "Your  Purse: "
    std::string winGoal;       // lbl_winGoal(1)
    std::string bankroll;      // lbl_winGoal(2)
    std::string lossLimit;     // lbl_winGoal(3)
    std::string amountCaption; // "Amount Won" or "Amount Lost"
    std::string amount;        // lbl_winGoal(4)
    std::string extra;         // lbl_extra, seen only when the window has grown
    bool grown = false;        // 55 pixels taller: money was left on the table
    std::string move;          // lbl_move
    std::string chooserText;   // the sub-panel's cbo_lendAmount
};

// The previous-session prompt ssp_previousGame.
struct PreviousSessionPanel {
    std::string heading; // lbl_previousGame
    std::string date;    // lbl_date
    std::string purse;   // lbl_purse
};

}  // namespace rollwell
