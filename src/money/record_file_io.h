#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rollwell {

// Reads at most `maxBytes` of a player file, first creating it empty when
// it is missing and its folder exists. Nothing when the folder is missing
// or the file cannot be read.
std::optional<std::string> readRecordFile(const std::filesystem::path& file, std::size_t maxBytes);

// Makes `bytes` the whole content of `file` without ever losing the old
// file: a temporary in the same folder is written, flushed and then renamed
// over it. The folder is created when missing; a file that was there keeps
// its permissions. False, with the old file untouched, on any failure.
bool replaceRecordFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace rollwell
