/*
 * Holds the objectName of each control of the bet menu and of its amount, odds and category panels
 * as inline constexpr char arrays, one definition shared by every file that includes it. Widget
 * code passes a name to gameName alone, or with an index for a numbered group, as BetMenuPanel
 * does with the menu rows and the way buttons. The strings are kept exactly as written, spellings
 * and prefixes included, so changing one here changes the name a lookup must use.
 */
#pragma once

// The objectNames of the bet menu and its panels, as the game has always
// named them: tests, tools and screenshots find the controls by these. A
// group's member is gameName(group, index).
namespace rollwell::betNames {

// The bet menu.
inline constexpr char menu[] = "ssp_menu";
// BetMenuPanel names its two way buttons with 1 and 2, and BetMenuController's switchWay treats 1
// as the right way.
inline constexpr char wayButtons[] = "ssc_betsRightWrong";  // 1 right way, 2 wrong way
// BetMenuPanel numbers its rows from 1 while its array counts from 0.
inline constexpr char menuRows[] = "fxl_menu";              // 1..7
inline constexpr char rollDice[] = "ssc_rollDice";
inline constexpr char options[] = "ssc_options";

// The amount panel.
inline constexpr char amountPanel[] = "ssp_betAmount";
// The human's chip in the amount panel's heading.
inline constexpr char myChip[] = "fxi_myChip";
// AmountPanel's label index here is the same zero-based index its signals carry.
inline constexpr char amountLabels[] = "fxl_betUnit";  // 0..4
inline constexpr char unitList[] = "cbo_betUnit";
inline constexpr char noBetAmount[] = "ssc_noBetAmount";
// Each panel's Roll Dice twin has a name of its own, distinct from the menu's ssc_rollDice.
inline constexpr char rollDiceAmount[] = "ssc_rollDice2";

// The odds amount panel.
inline constexpr char oddsAmountPanel[] = "ssp_freeOddsAmnt_0";
inline constexpr char gameOdds[] = "fxl_gameOdds";
inline constexpr char oddsList[] = "cbo_odds";
inline constexpr char oddsAmount[] = "fxl_oddsAmount";
// The odds panel's No Bet button goes by this name, unlike the ssc_ names of its twins on the
// other panels.
inline constexpr char noBetOdds[] = "SSCommand2";
inline constexpr char rollDiceOdds[] = "ssc_rollDiceOdds";

// The lay amount panel.
inline constexpr char layAmountPanel[] = "ssp_setAmountDont";
// The instruction caption on the lay amount panel.
inline constexpr char layInfo[] = "fxl_dontInfo";
// The win slider on the lay amount panel goes by this name.
inline constexpr char layWinSlider[] = "HScroll1";
inline constexpr char layWinAmount[] = "fxl_winAmount";
inline constexpr char setLayWin[] = "ssc_setWinDont";
inline constexpr char noBetLay[] = "ssc_dontNoBet";
inline constexpr char rollDiceLay[] = "ssc_rollDiceDont";

// The category panels: the panel, its heading, its row captions, the cells
// of each column by row (one-row panels name them alone), the true odds and
// the house edge; the line panels' notes on free odds.
inline constexpr char passComePanel[] = "ssp_passComeLine";
inline constexpr char passComeHeading[] = "fxl_passComeLineHeader_0";
inline constexpr char passComeCaption[] = "fxl_PassComeBetCaption";
inline constexpr char passComeAmount[] = "fx_passComeBetAmount";
// The house edge cells of six panels share the fxl_RfreeOddsHouseVig_ stem and differ only by
// suffix: 0 pass and come, 4 don't, 1 right odds, 5 lay odds, 2 big 6/8, 3 field.
inline constexpr char passComeEdge[] = "fxl_RfreeOddsHouseVig_0";
inline constexpr char passComeOddsNote[] = "lbl_passComeFreeOdds";

inline constexpr char dontPassComePanel[] = "ssp_dontPassCome";
inline constexpr char dontPassComeHeading[] = "fxl_dontPassComeLineHeader_2";
inline constexpr char dontPassComeCaption[] = "fxl_dontPassCome";
inline constexpr char dontPassComeAmount[] = "fxl_dontPassComeAmount";
inline constexpr char dontPassComeEdge[] = "fxl_RfreeOddsHouseVig_4";
inline constexpr char dontPassComeOddsNote[] = "lbl_dontPassComeFreeOdds";

inline constexpr char rightOddsPanel[] = "ssp_rightFreeOdds";
inline constexpr char rightOddsHeading[] = "fxl_rightFreeOddsHeader";
inline constexpr char rightOddsCaptions[] = "fxl_freeOdds";
inline constexpr char rightOddsLineBets[] = "fxl_pass_come";
inline constexpr char rightOddsBets[] = "fxl_RFreeOddsBet";
inline constexpr char noLineBetNote[] = "lbl_noPassComeBet";
inline constexpr char rightOddsEdge[] = "fxl_RfreeOddsHouseVig_1";

inline constexpr char layOddsPanel[] = "ssp_freeLayOdds";
inline constexpr char layOddsHeading[] = "fxl_freeLayOddsHeader";
inline constexpr char layOddsCaptions[] = "fxl_freeLayOdds";
inline constexpr char layOddsDontBets[] = "fxl_dontPass_Come";
inline constexpr char layOddsBets[] = "fxl_freeLayOddsBet";
inline constexpr char layOddsWins[] = "fxl_freeLayOddsWin";
// showLayOddsRows clears the panel's noDontBetNote flag once it lists a don't bet.
inline constexpr char noDontBetNote[] = "lbl_dontNoPassComeBet";
inline constexpr char layOddsEdge[] = "fxl_RfreeOddsHouseVig_5";

inline constexpr char placePanel[] = "ssp_placeBets_0";
inline constexpr char placeHeading[] = "fxl_placeBetsHeader";
inline constexpr char placeCaptions[] = "fxl_placeBet";
inline constexpr char placeAmounts[] = "fxl_placeBetAmount";
inline constexpr char placeTrueOdds[] = "fxl_placeBetsTrueOdds_1";
inline constexpr char placeEdge[] = "fxl_placeHouseVig_1";

inline constexpr char buyPanel[] = "ssp_buy";
inline constexpr char buyHeading[] = "fxl_buyHeader";
inline constexpr char buyCaptions[] = "fxl_buyBet";
inline constexpr char buyAmounts[] = "fxl_buyBetAmount";
inline constexpr char buyCommissions[] = "fxl_buyBetCommission";
inline constexpr char buyEdge[] = "fxl_buyHouseVig_1";

inline constexpr char layPanel[] = "ssp_wrongPlaceOdds";
inline constexpr char layHeading[] = "fxl_layHeader";
inline constexpr char layCaptions[] = "fxl_layBet";
inline constexpr char layAmounts[] = "fxl_layBetAmount";
inline constexpr char layWins[] = "fxl_layWinAmount";
inline constexpr char layCommissions[] = "fxl_layBetCommission";
// The lay panel's edge shares the fxl_buyHouseVig_ stem with the buy panel's, told apart by suffix
// 3 against 1.
inline constexpr char layEdge[] = "fxl_buyHouseVig_3";

inline constexpr char propositionPanel[] = "ssp_propositonBets";
inline constexpr char propositionHeading[] = "fxl_propositionHeader";
inline constexpr char propositionCaptions[] = "fxl_propBet";
inline constexpr char propositionAmounts[] = "fxl_propBetAmnt";
inline constexpr char propositionTrueOdds[] = "fxl_propBetTrueOdds_1";
inline constexpr char propositionEdge[] = "fxl_houseVig_1";
// Shown while the proposition row hornRow is pointed at, as pointAtPanelRow reports through
// hornNote.
inline constexpr char hornNote[] = "fxl_hornInfo";

inline constexpr char bigSixEightPanel[] = "ssp_big6_8";
inline constexpr char bigSixEightHeading[] = "fxl_big6_8Header";
inline constexpr char bigSixEightCaptions[] = "fxl_big6_8Caption";
inline constexpr char bigSixEightAmounts[] = "fxl_big6_8BetAmount";
inline constexpr char bigSixEightTrueOdds[] = "fxl_big6_8TrueOdds";
inline constexpr char bigSixEightEdge[] = "fxl_RfreeOddsHouseVig_2";

inline constexpr char fieldPanel[] = "ssp_field";
inline constexpr char fieldHeading[] = "fxl_fieldHeader";
inline constexpr char fieldCaption[] = "fxlfieldType";
inline constexpr char fieldAmount[] = "fxl_fieldBetAmount";
inline constexpr char fieldEdge[] = "fxl_RfreeOddsHouseVig_3";

// The switches and take-downs under the panels' rows.
inline constexpr char placeBetsOff[] = "chk_plqceBetsOff";
inline constexpr char oddsOffThisRoll[] = "chk_freeOdds";
inline constexpr char buyBetsOff[] = "chk_buyBetsOff";
// The constant's name and its string differ; lookups go by the string.
inline constexpr char noBetsWorkOnComeOut[] = "chk_layBetsOff";
// The working switch, on the place and on the buy panel, where the table has it.
inline constexpr char placeBetsWorking[] = "chk_placeBetsWorking";
inline constexpr char buyBetsWorking[] = "chk_buyBetsWorking";
// Take-down buttons, one each for place, buy, lay and don't bets.
inline constexpr char takePlaceBetsDown[] = "ssc_placeBetsDown";
inline constexpr char takeBuyBetsDown[] = "ssc_takeBuyDown";
inline constexpr char takeLayBetsDown[] = "ssc_takeLayDown";
inline constexpr char takeDontBetsDown[] = "ssc_takeDontDown";

}  // namespace rollwell::betNames
