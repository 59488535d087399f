#pragma once

#include <QString>

// The objectNames of the main window and the table's own panels and
// pictures, as the game has always named them: tests, tools and screenshots
// find the controls by these. A group's member is gameName(group, index).
namespace rollwell::tableNames {

inline constexpr char mainWindow[] = "frm_crapsMain";
inline constexpr char smallTableSign[] = "img_smallTableSign";
inline constexpr char feltSign[] = "lbl_feltSign";
inline constexpr char skipLesson[] = "ssc_skipLesson";
inline constexpr char seatChips[] = "pic_dollarPile";  // 1..6

inline constexpr char statistics[] = "ssp_crapsStats";
inline constexpr char statisticsHeading[] = "fxl_crapsStatasHeader";
inline constexpr char statisticsTitles[] = "fxl_title";
inline constexpr char statisticsValues[] = "fxl_statsInfo";
inline constexpr char statisticsTable[] = "fxl_statsTable";
inline constexpr char bankRoll[] = "ssc_bankRoll";
inline constexpr char end[] = "ssc_done";

inline constexpr char peripheryPanels[] = "ssp_periferals";    // 0 History, 1 Reset
inline constexpr char peripheryButtons[] = "fxs_periferals";  // 0 History, 1 Reset

inline constexpr char pursePanel[] = "ssp_register";
inline constexpr char purse[] = "fxl_register";
inline constexpr char sessions[] = "fxl_sessions";
inline constexpr char winLoss[] = "fxl_winLoss";  // 0 won, 1 lost

inline constexpr char legend[] = "ssp_showFlags";
inline constexpr char legendHeading[] = "lbl_showFlagsHeading";
inline constexpr char hideLegend[] = "ssc_hideShowFlags";
inline constexpr char legendOff[] = "ssc_off";
inline constexpr char statusLines[] = "txt_showFlags";
inline constexpr char placeMarker[] = "pic_place_1";
inline constexpr char oddsChip[] = "pic_odds";
inline constexpr char layMarker[] = "pic_place_2";
inline constexpr char buyMarker[] = "pic_buy_2";
inline constexpr char legendChips[] = "fxi_legendChip";      // 1..6
inline constexpr char legendPlayers[] = "lbl_legendPlayers";  // 0..5

inline constexpr char moneyDisplay[] = "ssp_generic_1";
inline constexpr char gameResult[] = "fxl_generic_1";
inline constexpr char goalCaptions[] = "fxl_moneyMan";  // 0 win goal, 1 loss limit
inline constexpr char goalFigures[] = "fxl_mmFigure";   // 0 win goal, 1 loss limit

inline constexpr char moneyOut[] = "ssp_generic_0";
inline constexpr char moneyOutHeading[] = "lbl_moneyOutHeading";
inline constexpr char moneyOnTable[] = "fxl_generic_0";

inline constexpr char yesNo[] = "ssp_yesNo";
inline constexpr char question[] = "lbl_yesNo";
inline constexpr char yes[] = "ssc_yesNo_1";
inline constexpr char no[] = "ssc_yesNo_2";
inline constexpr char noWarning[] = "chk_noWarning";

inline constexpr char results[] = "ssp_results";
inline constexpr char resultsHeading[] = "lbl_resultsHeading";
inline constexpr char hideResults[] = "ssc_hideResults";
inline constexpr char sameBetsAgain[] = "ssc_sameBetsAgain";
inline constexpr char winners[] = "txt_resultsWinner";
inline constexpr char winnersHeading[] = "lbl_winners";
inline constexpr char losers[] = "txt_resultsLoser";
inline constexpr char losersHeading[] = "lbl_losers";

inline constexpr char gameTitles[] = "fxl_gameName";  // 0, 1
inline constexpr char version[] = "lbl_version";
inline constexpr char diceTray[] = "fxi_diceTray";

// The table view's dice, chips, markers and puck.
inline constexpr char bigDie1[] = "fxi_bigdice1_0";
inline constexpr char bigDie2[] = "fxi_bigDice2_0";
inline constexpr char rollingDie1[] = "img_smallDice1_0";
inline constexpr char rollingDie2[] = "img_smallDice2_0";
inline constexpr char restingDie1[] = "fxi_smallDice1";
inline constexpr char restingDie2[] = "fxi_smallDice2";
inline constexpr char winMarkers[] = "fxi_winPrimary";
inline constexpr char alternateWinMarkers[] = "fxi_winAlternate";
inline constexpr char puckOff[] = "fxi_off";
inline constexpr char puckOn[] = "fxi_on";
// A seat's chip on the layout, the seat's number (1..6) and the chip's place following without
// underscores between them.
inline QString chipPile(int seat, int chip) { return QStringLiteral("fxi_dollarPile%1_%2").arg(seat).arg(chip); }
// The OFF button on the human's chip of that place.
inline QString offButton(int chip) { return QStringLiteral("fxi_offButton_%1").arg(chip); }

}  // namespace rollwell::tableNames
