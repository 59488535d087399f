#pragma once

// The objectNames of the money windows, as the game has always named them:
// tests, tools and screenshots find the controls by these. A group's member
// is gameName(group, index).
namespace rollwell::moneyNames {

// The money-manager panel.
inline constexpr char moneyManager[] = "ssp_lendAmount";
inline constexpr char ok[] = "ssc_ok_0";
inline constexpr char back[] = "ssc_ok_1";
inline constexpr char information[] = "ssc_moneyMnager";
inline constexpr char skipMoneyManager[] = "chk_bankRoll";

// The bankroll chooser and goal sliders, on the panel and in the result window.
inline constexpr char bankrollChooser[] = "cbo_lendAmount";
inline constexpr char goalSliders[] = "hsc_moneyManager";  // 0 win goal, 1 loss limit
inline constexpr char goalAmounts[] = "flx_mmAmount";     // 0..3

// The previous-session prompt.
inline constexpr char previousGame[] = "ssp_previousGame";
inline constexpr char previousGameHeading[] = "lbl_previousGame";
inline constexpr char previousGameDate[] = "lbl_date";
inline constexpr char previousGamePurse[] = "lbl_purse";
inline constexpr char purseHelp[] = "ssc_purseWhat";
inline constexpr char keepPurse[] = "ssc__previousGame_0";
inline constexpr char resetPurse[] = "ssc__previousGame_1";

// The game-result window and its look-alike.
inline constexpr char winGoalWindow[] = "frm_winGoal";
inline constexpr char winGoalLookalike[] = "frm_winGoalDummy";
inline constexpr char winGoalValues[] = "lbl_winGoal";  // 0..4
inline constexpr char progress[] = "lbl_progress";
inline constexpr char winGoalOk[] = "ssc_winGoalOK";
inline constexpr char changeBankroll[] = "SSCommand1";
inline constexpr char moveNotice[] = "lbl_move";
inline constexpr char moneyInfo[] = "ssp_moneyInfo";
inline constexpr char extraBand[] = "ssp_extra";
inline constexpr char extra[] = "lbl_extra";
inline constexpr char bankrollPanel[] = "ssp_changeBankRoll";
inline constexpr char hideBankroll[] = "ssc_hide";

}  // namespace rollwell::moneyNames
