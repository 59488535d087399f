#pragma once

#include <QString>

// The objectNames of the sign-in and the seat choice, as the game has always
// named them: tests, tools and screenshots find the controls by these. A
// group's member is gameName(group, index).
namespace rollwell::signInNames {

inline constexpr char signInPanel[] = "ssp_signIn";
inline constexpr char heading[] = "fxl_signInHeader";
inline constexpr char nameList[] = "lst_names";
inline constexpr char nameBox[] = "txt_playerName";
inline constexpr char flashTimer[] = "tmr_flashName";
inline constexpr char ok[] = "ssc_inputName_0";
inline constexpr char clear[] = "ssc_inputName_1";
inline constexpr char removeName[] = "cmd_removeName";

inline constexpr char positionPanel[] = "ssp_choosePos";
inline constexpr char seatInstructions[] = "lbl_choosePos";
inline constexpr char backToSignIn[] = "cmdBzck";
inline constexpr char seatMarkers[] = "fxs_playerPos";  // 1..6

// The name tag of a seat, 1..6: its number follows without an underscore.
inline QString nameTag(int seat) { return QStringLiteral("fxrt_nameTag%1").arg(seat); }

}  // namespace rollwell::signInNames
