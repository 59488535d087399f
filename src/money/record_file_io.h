#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/plain_file.h"

namespace rollwell {

// Reads at most `maxBytes` of a player file, first creating it empty when
// it is missing and its folder exists. Only a plain file is read: a pipe or
// a device in its place is unreadable and never waited on. `unreadable`
// means the file is there but its content is unknown, so it must not be
// written over with what the game has instead.
PlainFileRead readRecordFile(const std::filesystem::path& file, std::size_t maxBytes);

// Makes `bytes` the whole content of `file` without ever losing the old
// file: a temporary in the same folder is written, flushed and then renamed
// over it. The folder is created when missing; a file that was there keeps
// its permissions. On any failure the old file is untouched.
struct RecordFileWrite {
    bool written = false;
    std::string problem; // why it was not written, for the player
    explicit operator bool() const { return written; }
};
RecordFileWrite replaceRecordFile(const std::filesystem::path& file, std::string_view bytes);

// Makes the names in `folder` (a file created or renamed there) last a power cut.
void syncFolder(const std::filesystem::path& folder);

// Takes away the temporaries of writes that never finished (a copy of the
// game killed while writing): those of copies no longer running, and any
// older than an hour. Returns how many went.
int removeLeftoverTemporaries(const std::filesystem::path& folder);

}  // namespace rollwell
