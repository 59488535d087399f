#pragma once

#include <string>
#include <string_view>

namespace rollwell {

// The player files keep text in Windows-1252; the game works in UTF-8.
// A character the code page lacks (or a byte that is not UTF-8) is written
// as "?"; a byte the code page leaves undefined reads as U+FFFD.
std::string toWindows1252(std::string_view utf8);
std::string fromWindows1252(std::string_view bytes);

// The characters of `utf8` that the code page cannot keep, each once, in
// the order they first appear; empty when the whole text is kept exactly.
std::string charactersOutsideCodePage(std::string_view utf8);

}  // namespace rollwell
