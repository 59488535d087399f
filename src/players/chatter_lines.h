#pragma once

#include <string>

namespace rollwell {

inline constexpr int chatterLineCount = 13;

// Line `number` (1 to 13) a computer shooter may call out before his throw:
// about the point when `point` is set, about a seven on a come-out roll (0).
std::string chatterLine(int number, int point);

}  // namespace rollwell
