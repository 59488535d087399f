#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/colour.h"

namespace rollwell {

struct SignInState;

// The name box takes no more characters than this.
inline constexpr std::size_t nameBoxLimit = 10;
// The flashing name box swaps its background this often.
inline constexpr int nameFlashMilliseconds = 1000;

namespace nameBoxColour {
inline constexpr Rgb darkBlue{0, 0, 128};
inline constexpr Rgb lightBlue{128, 128, 255};
}  // namespace nameBoxColour

// What the name box keeps of a typed or listed name: its first ten
// characters (UTF-8 characters, not bytes).
std::string nameBoxText(std::string_view typed);
// The name signed in: the box's text without its leading blanks; trailing
// blanks stay and become part of the file name.
std::string playerNameOf(std::string_view boxText);

// The box's background: dark blue, and while flashing light blue every other
// second counted from when the flashing (re)started.
Rgb nameBoxBackground(bool flashing, std::int64_t millisecondsFlashing);

// The player typed into the box: the text is kept within the limit.
void typeName(SignInState& state, std::string_view text);
// Any key in the box stops the flashing.
void pressKeyInNameBox(SignInState& state);

}  // namespace rollwell
