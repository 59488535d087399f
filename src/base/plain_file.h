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

// Reads a whole file of at most `maxBytes`. Only a plain file is read: a
// folder, a pipe or a device in its place is unreadable and never waited
// on, and a file larger than `maxBytes` is unreadable too.
PlainFileRead readPlainFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace rollwell
