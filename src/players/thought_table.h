#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/bet_slots.h"

namespace rollwell {

// A thought file holds at most this many lines of thoughts.
inline constexpr int thoughtLineLimit = 50;

// The players' thoughts by line number 1 to 50 and seat 1 to 6. An entry is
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
    std::array<std::array<std::string, seatCount + 1>, thoughtLineLimit + 1> text_{};
    int linesMax_ = 0;
};

// Reads "thoughts_1.tht" to "thoughts_6.tht" from `folder`, file n holding the
// thoughts of seat n, one a line; the first "xxx" of a line becomes
// `playerName`. A file that is missing or cannot be read to its end (a
// thought past line 50) ends the loading there: the files before it stay
// loaded, it and the later ones add nothing.
ThoughtTable loadThoughts(const std::filesystem::path& folder, std::string_view playerName);

}  // namespace rollwell
