#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace rollwell {

// What reading one of the game's data files gave.
enum class PlainFileStatus { read, missing, unreadable };

struct PlainFileRead {
    PlainFileStatus status = PlainFileStatus::missing;
    std::string bytes;    // the whole file; empty unless `read`
    std::string problem;  // why it was not read, for the player ("it is not there")
};

// The system's text for an error number ("No space left on device").
std::string systemProblem(int error);

// How a file longer than the bytes asked for reads: as unreadable (a data
// file of the game's is never that large), or as its first bytes (a record
// file's slots past those asked for are never read).
enum class LongerFile { unreadable, firstBytes };

// Reads a whole file of at most `maxBytes`. Only a plain file is read: a
// folder, a pipe or a device in its place is unreadable and never waited
// on.
PlainFileRead readPlainFile(const std::filesystem::path& file, std::size_t maxBytes,
                            LongerFile longer = LongerFile::unreadable);

}  // namespace rollwell
