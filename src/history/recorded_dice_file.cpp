#include "history/recorded_dice_file.h"

#include <system_error>

#include "base/plain_file.h"

namespace rollwell {

namespace fs = std::filesystem;

RecordedDiceRead readRecordedDiceFile(const std::filesystem::path& file) {
    PlainFileRead read = readPlainFile(file, largestRecordedDiceFile);
    if (read.status != PlainFileStatus::read) return {{}, RecordedDiceError{0, "cannot be read: " + read.problem}};
    return readRecordedDice(read.bytes);
}

RecordFileWrite saveRecordedDice(const fs::path& file, std::span<const ThrownDice> rolls) {
    // The writer would make a missing folder; the player's file goes only
    // where the player chose, so a folder gone since is the failure.
    std::error_code error;
    const fs::path whole = fs::absolute(file, error);
    if (error) return {false, error.message()};
    if (!fs::is_directory(whole.parent_path(), error)) return {false, "its folder is not there"};
    return replaceRecordFile(whole, recordedDiceText(rolls));
}

}  // namespace rollwell
