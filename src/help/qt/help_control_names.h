#pragma once

// The objectNames of the help window and the About box, as the game has
// always named them: tests, tools and screenshots find the controls by these.
namespace rollwell::helpNames {

inline constexpr char helpWindow[] = "frm_help";
inline constexpr char contents[] = "cmd_helpContents";
inline constexpr char back[] = "cmd_helpBack";
inline constexpr char forward[] = "cmd_helpForward";
inline constexpr char close[] = "cmd_helpClose";
inline constexpr char contentsList[] = "lst_helpContents";
inline constexpr char page[] = "txt_helpPage";

inline constexpr char aboutBox[] = "frm_about";
inline constexpr char icon[] = "picIcon";
inline constexpr char title[] = "lblTitle";
inline constexpr char version[] = "lblVersion";
inline constexpr char description[] = "lblDescription";
inline constexpr char licence[] = "lblLicence";
inline constexpr char credits[] = "lblCredits";
inline constexpr char aboutOk[] = "cmdOK";

}  // namespace rollwell::helpNames
