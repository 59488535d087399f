#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/bet_slots.h"

namespace rollwell {

// A thought file holds at most this many lines of thoughts.
inline constexpr int thoughtLineLimit = 50;

// The players' thoughts by line number 1 to 50 and seat (index; the file of
// seat n is "thoughts_n.tht"). An entry is
// empty where a file has a blank line or no line at all.
class ThoughtTable {
public:
    const std::string& at(int line, int seat) const {
        return text_[static_cast<std::size_t>(line)][static_cast<std::size_t>(seat)];
    }
    // The highest line number holding a thought of any seat.
    int linesMax() const { return linesMax_; }
    void store(int line, int seat, std::string text);

private:
    // The strings start empty as they are; an empty initializer here crashes
    // clang 14 when it builds with the sanitizers.
    std::array<PerSeat<std::string>, thoughtLineLimit + 1> text_;
    int linesMax_ = 0;
};

// One file's thoughts by line number 1 to 50 (0 holds nothing). Lines end
// in "\n" or "\r\n"; the first "xxx" of a line becomes `playerName`.
// Nothing when a thought lies past line 50.
using ThoughtLines = std::array<std::string, thoughtLineLimit + 1>;
std::optional<ThoughtLines> parseThoughtFile(std::string_view text, std::string_view playerName);

// Reads "thoughts_1.tht" to "thoughts_6.tht" from `folder`, file n holding the
// thoughts of seat n. A file that is missing, is not a plain file (a pipe
// is never waited on), is larger than a megabyte or holds a thought past
// line 50 ends the loading there: the files before it stay loaded, it and
// the later ones add nothing.
ThoughtTable loadThoughts(const std::filesystem::path& folder, std::string_view playerName);

}  // namespace rollwell
