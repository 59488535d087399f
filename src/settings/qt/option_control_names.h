/*
 * Fixed object names for the options panel's controls, turned into object names through gameName
 * as the panel creates each widget. Entries marked with a range are group bases whose members take
 * an index. The entries follow the panel's sections: header, switches and lessons, odds and units,
 * sound, and rooms.
 */
#pragma once

// The objectNames of the "Game Options" panel, as the game has always named
// them: tests, tools and screenshots find the controls by these. A group's
// member is gameName(group, index).
namespace rollwell::optionNames {

inline constexpr char optionsPanel[] = "ssp_gameOptions";
inline constexpr char heading[] = "fxl_optionsHeader";
// The header's "X" button; pressing it closes the panel with a sound.
inline constexpr char close[] = "ssc_exit";
inline constexpr char help[] = "ssc_optionsHA_0";
inline constexpr char about[] = "ssc_optionsHA_1";
inline constexpr char diceColours[] = "opt_diceColor";      // 0 blue, 1 red
inline constexpr char dicePreviews[] = "fxi_diceOptions";  // 0..3

inline constexpr char switches[] = "ssp_miscOptions";
inline constexpr char betWarning[] = "chk_optionBetWarning";
inline constexpr char dealerResults[] = "chk_thisDealerResults";
inline constexpr char legend[] = "chk_flagsShow";
inline constexpr char comments[] = "chk_comments";
inline constexpr char thoughts[] = "chk_playerThoughts";
inline constexpr char moneyManagerOff[] = "chk_moneyManager";
inline constexpr char keepResolution[] = "chk_keepResolution";
inline constexpr char quickRolls[] = "chk_quickRolls";
inline constexpr char gameLessons[] = "ssc_gameLessons";
inline constexpr char lessonChooser[] = "ssp_whichLesson";
inline constexpr char hideLessons[] = "ssp_hide";
inline constexpr char lessons[] = "opt_whichLesson";  // 0..

inline constexpr char oddsAndUnits[] = "ssp_betOdds";
inline constexpr char table[] = "cbo_tableOptions";
// The label beside the odds chooser that shows the current odds multiple.
inline constexpr char gameOddsShown[] = "fxl_betUnitOptions_3";
inline constexpr char gameOdds[] = "cbo_oddsOptions";
// Hidden chooser that shares the odds chooser's place.
inline constexpr char betUnits[] = "cbo_betUnitOptions";

inline constexpr char sound[] = "ssp_optBUOdds";
inline constexpr char volume[] = "hsc_waveVol";
inline constexpr char backgroundSounds[] = "chk_backgroundSounds";
inline constexpr char backgroundIntensities[] = "opt_backGroundSoundsIntensity";  // 0 quieter, 1 louder

inline constexpr char rooms[] = "ssp_gameRooms";
inline constexpr char roomNames[] = "cbo_gameRoomsAlias";
// Hidden chooser that holds the room file names at the same indexes as roomNames' display names.
inline constexpr char roomFiles[] = "cbo_gameRooms";

}  // namespace rollwell::optionNames
