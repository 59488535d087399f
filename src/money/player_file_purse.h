#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/money.h"
#include "money/record_file_io.h"

namespace rollwell {

// A player's purse file: the purse as decimal text, the start date, then
// the session number and the games won and lost.
struct PurseRecord {
    Money purse;
    std::string startDate;
    int sessionNumber = 0;
    int sessionsWon = 0;
    int sessionsLost = 0;
};

// Reads the five records into `record` in order, stopping at the first
// damaged one with what was read so far. An empty purse text leaves the
// purse as it was; other slots past the end of the file read as "" and 0.
void decodePurseRecord(std::string_view bytes, PurseRecord& record);
// The five slots, with `startDate` as the second.
std::string encodePurseRecord(const PurseRecord& record, std::string_view startDate);

// The largest purse, won or lost, that a file may hold: far beyond any
// game's results, and still shown whole on the purse panel.
inline constexpr Money purseLimit = Money::dollars(1'000'000'000);

// Whether a record holds what this game writes: a purse within the limit
// and counts of games that are not negative. Anything else is damaged.
bool isPlausiblePurse(const PurseRecord& record);

// The start date written: the part of the date-and-time text before its first blank.
std::string_view dateOf(std::string_view dateTimeText);

// The purse file of `playerName` in the data folder.
std::filesystem::path purseFilePath(const std::filesystem::path& dataFolder, std::string_view playerName);

// Reading creates the file empty when missing. A file that cannot be read,
// or whose amounts are damaged, leaves `record` as it was and is reported
// `unreadable` with the reason.
struct PurseFileRead {
    PlainFileStatus status = PlainFileStatus::missing;
    std::string problem;
    bool newPlayer = false; // no record was there: a player never seen in this folder
};
PurseFileRead readPurseFile(const std::filesystem::path& dataFolder, std::string_view playerName, PurseRecord& record);
// Writing replaces the file whole with `today` as the start date, or with
// the date already stored when the purse was reset.
RecordFileWrite writePurseFile(const std::filesystem::path& dataFolder, std::string_view playerName,
                               const PurseRecord& record, std::string_view today, bool purseWasReset);

}  // namespace rollwell
