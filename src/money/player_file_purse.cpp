#include "money/player_file_purse.h"

#include <iterator>
#include <optional>

#include "money/player_file_name.h"
#include "money/record_file_io.h"
#include "money/record_slots.h"
#include "settings/leading_number.h"

namespace rollwell {
namespace {

constexpr std::size_t purseSlots = 5;

std::filesystem::path purseFile(const std::filesystem::path& dataFolder, std::string_view playerName) {
    return dataFolder / purseFileName(playerName);
}

std::string storedStartDate(const std::filesystem::path& file) {
    PurseRecord stored;
    if (const std::optional<std::string> bytes = readRecordFile(file, purseSlots * recordSlotSize)) {
        decodePurseRecord(*bytes, stored);
    }
    return stored.startDate;
}

}  // namespace

void decodePurseRecord(std::string_view bytes, PurseRecord& record) {
    const RecordReader reader(bytes);
    const std::optional<std::string> purse = reader.text(1);
    if (!purse) return;
    if (!purse->empty()) record.purse = leadingMoney(*purse);
    const std::optional<std::string> startDate = reader.text(2);
    if (!startDate) return;
    record.startDate = *startDate;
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

std::string_view dateOf(std::string_view dateTimeText) {
    return dateTimeText.substr(0, dateTimeText.find(' '));
}

void readPurseFile(const std::filesystem::path& dataFolder, std::string_view playerName, PurseRecord& record) {
    if (const std::optional<std::string> bytes =
            readRecordFile(purseFile(dataFolder, playerName), purseSlots * recordSlotSize)) {
        decodePurseRecord(*bytes, record);
    }
}

void writePurseFile(const std::filesystem::path& dataFolder, std::string_view playerName, const PurseRecord& record,
                    std::string_view today, bool purseWasReset) {
    const std::filesystem::path file = purseFile(dataFolder, playerName);
    const std::string startDate = purseWasReset ? storedStartDate(file) : std::string(today);
    replaceRecordFile(file, encodePurseRecord(record, startDate));
}

}  // namespace rollwell
