#include "players/thought_table.h"

#include <fstream>
#include <optional>
#include <utility>

namespace rollwell {
namespace {

using ThoughtFile = std::array<std::string, thoughtLineLimit + 1>;

void putPlayerName(std::string& line, std::string_view playerName) {
    const std::size_t at = line.find("xxx");
    if (at != std::string::npos) line.replace(at, 3, playerName);
}

// One file's thoughts by line number; nothing when the file is missing or
// cannot be read to its end.
std::optional<ThoughtFile> readThoughtFile(const std::filesystem::path& path, std::string_view playerName) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    ThoughtFile thoughts{};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        putPlayerName(line, playerName);
        if (line.empty()) continue;
        if (number > thoughtLineLimit) return std::nullopt;
        thoughts[static_cast<std::size_t>(number)] = std::move(line);
    }
    if (in.bad()) return std::nullopt;
    return thoughts;
}

}  // namespace

void ThoughtTable::store(int line, int seat, std::string text) {
    text_[static_cast<std::size_t>(line)][static_cast<std::size_t>(seat)] = std::move(text);
    if (line > linesMax_) linesMax_ = line;
}

ThoughtTable loadThoughts(const std::filesystem::path& folder, std::string_view playerName) {
    ThoughtTable table;
    for (int seat = 1; seat <= seatCount; ++seat) {
        const auto name = "thoughts_" + std::to_string(seat) + ".tht";
        std::optional<ThoughtFile> thoughts = readThoughtFile(folder / name, playerName);
        if (!thoughts) break;
        for (int line = 1; line <= thoughtLineLimit; ++line) {
            std::string& text = (*thoughts)[static_cast<std::size_t>(line)];
            if (!text.empty()) table.store(line, seat, std::move(text));
        }
    }
    return table;
}

}  // namespace rollwell
