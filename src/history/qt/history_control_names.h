#pragma once

// The objectNames of the roll history window, as the game has always named
// them: tests, tools and screenshots find the controls by these. A group's
// member is gameName(group, index).
namespace rollwell::historyNames {

inline constexpr char historyWindow[] = "frm_history";
inline constexpr char rollSlider[] = "scr_diceRollHistory";
inline constexpr char roll[] = "fxl_roll";
inline constexpr char dice[] = "fxi_dice";  // 0, 1
inline constexpr char seatName[] = "fxl_historyName";
inline constexpr char ok[] = "ssc_OK";
inline constexpr char saveRolls[] = "ssc_saveRolls";
inline constexpr char values[] = "fxl_history";  // 0..2
inline constexpr char lists[] = "txt_betData";   // 0..2
inline constexpr char players[] = "ssp_historyplayers";
inline constexpr char playerButtons[] = "opt_historyPlayer";  // 1..

}  // namespace rollwell::historyNames
