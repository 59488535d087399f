/*
 * Converts a purse record to and from five slots and reads and writes one player's purse file in
 * the data folder. readPurseFile decodes into a copy and copies it back only when isPlausiblePurse
 * accepts it. writePurseFile keeps the file's stored start date when the purse was reset, and uses
 * today otherwise.
 */
#include "money/player_file_purse.h"

#include <iterator>
#include <optional>

#include "money/player_file_name.h"
#include "money/record_slots.h"
#include "settings/leading_number.h"

namespace rollwell {
namespace {

// Five slots hold the purse, the start date and three counts, and reads are capped at this many
// slots.
constexpr std::size_t purseSlots = 5;

std::string storedStartDate(const std::filesystem::path& file) {
    PurseRecord stored;
    const PlainFileRead read = readRecordFile(file, purseSlots * recordSlotSize);
    if (read.status == PlainFileStatus::read) decodePurseRecord(read.bytes, stored);
    return stored.startDate;
}

}  // namespace

void decodePurseRecord(std::string_view bytes, PurseRecord& record) {
    const RecordReader reader(bytes);
    const std::optional<std::string> purse = reader.text(1);
    if (!purse) return;
    // A purse slot that is present but empty keeps the purse the caller passed in.
    if (!purse->empty()) record.purse = leadingMoney(*purse);
    const std::optional<std::string> startDate = reader.text(2);
    if (!startDate) return;
    record.startDate = *startDate;
    // Pointers let one loop fill the counts from slots 3 to 5, returning at the first slot that is
    // not a number.
    int* const counts[] = {&record.sessionNumber, &record.sessionsWon, &record.sessionsLost};
    for (std::size_t i = 0; i < std::size(counts); ++i) {
        const std::optional<std::int16_t> number = reader.number(3 + i);
        if (!number) return;
        *counts[i] = *number;
    }
}

std::string encodePurseRecord(const PurseRecord& record, std::string_view startDate) {
    RecordWriter writer;
    writer.text(record.purse.plainText());
    writer.text(startDate);
    writer.number(record.sessionNumber);
    writer.number(record.sessionsWon);
    writer.number(record.sessionsLost);
    return writer.bytes();
}

bool isPlausiblePurse(const PurseRecord& record) {
    return record.purse <= purseLimit && record.purse >= -purseLimit && record.sessionNumber >= 0 &&
           record.sessionsWon >= 0 && record.sessionsLost >= 0;
}

std::string_view dateOf(std::string_view dateTimeText) {
    // For "A B", find gives 1 and the result is "A"; with no blank, find gives npos and the whole
    // text is kept.
    return dateTimeText.substr(0, dateTimeText.find(' '));
}

std::filesystem::path purseFilePath(const std::filesystem::path& dataFolder, std::string_view playerName) {
    return dataFolder / purseFileName(playerName);
}

PurseFileRead readPurseFile(const std::filesystem::path& dataFolder, std::string_view playerName, PurseRecord& record) {
    PlainFileRead read = readRecordFile(purseFilePath(dataFolder, playerName), purseSlots * recordSlotSize);
    if (read.status == PlainFileStatus::missing) return {read.status, std::move(read.problem), true};
    if (read.status != PlainFileStatus::read) return {read.status, std::move(read.problem)};
    // A file that exists but holds nothing counts as a new player.
    if (read.bytes.empty()) return {PlainFileStatus::read, {}, true};
    // Decoding into a copy keeps `record` untouched when its amounts turn out implausible.
    PurseRecord decoded = record;
    decodePurseRecord(read.bytes, decoded);
    if (!isPlausiblePurse(decoded)) return {PlainFileStatus::unreadable, "its amounts are damaged"};
    record = decoded;
    return {PlainFileStatus::read, {}, false};
}

RecordFileWrite writePurseFile(const std::filesystem::path& dataFolder, std::string_view playerName,
                               const PurseRecord& record, std::string_view today, bool purseWasReset) {
    const std::filesystem::path file = purseFilePath(dataFolder, playerName);
    const std::string startDate = purseWasReset ? storedStartDate(file) : std::string(today);
    return replaceRecordFile(file, encodePurseRecord(record, startDate));
}

}  // namespace rollwell
