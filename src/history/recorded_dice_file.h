#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

#include "history/recorded_dice.h"
#include "money/record_file_io.h"

namespace rollwell {

// Room for millions of rolls; a larger file is not one of ours.
inline constexpr std::size_t largestRecordedDiceFile = std::size_t{64} << 20;

// Reads a file of recorded dice. One that cannot be read at all (missing, a
// folder, a pipe, too large) is the error of line 0, saying why.
RecordedDiceRead readRecordedDiceFile(const std::filesystem::path& file);

// Writes `rolls` as the whole of `file`, the player's own choice of name and
// place, through a temporary renamed over it: a failure leaves whatever was
// there as it was, and `problem` says why.
RecordFileWrite saveRecordedDice(const std::filesystem::path& file, std::span<const ThrownDice> rolls);

}  // namespace rollwell
