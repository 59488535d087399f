#pragma once

#include <span>
#include <string_view>

namespace rollwell {

// The word of `words` a misspelt `typed` most likely meant: at most two
// letters away (a letter changed, added, dropped or two swapped, case
// aside), and never one as far as half its length. Empty when none is that near.
std::string_view nearestWord(std::string_view typed, std::span<const std::string_view> words);

}  // namespace rollwell
