#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dice_source.h"

namespace rollwell {

// The first line of a file of recorded dice; each line after it is one roll,
// "1,3,4", numbered from 1 in order.
inline constexpr std::string_view recordedDiceHeader = "roll,die1,die2";

// What is wrong with recorded dice: the line, counted from 1 (0 for a file
// that could not be read at all), and why.
struct RecordedDiceError {
    int line = 0;
    std::string problem;
    // "line 4: die2 must be ..." (the problem alone for line 0).
    std::string text() const;
};

// The rolls read in order, or the first fault found (and no rolls).
struct RecordedDiceRead {
    std::vector<ThrownDice> rolls;
    std::optional<RecordedDiceError> error;
    explicit operator bool() const { return !error; }
};

// Reads the text of a file of recorded dice. Blank lines, a trailing line
// break, Windows line ends, a spreadsheet's byte-order mark and spaces
// around a field are taken as they come; anything else out of place is the
// error, and a file without a roll is one too.
RecordedDiceRead readRecordedDice(std::string_view text);

// The text of `rolls` as a file of recorded dice, which reads back as them.
std::string recordedDiceText(std::span<const ThrownDice> rolls);

}  // namespace rollwell
