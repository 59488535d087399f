/*
 * Parses the per-seat thought files into one table indexed by line number and seat. Each file is
 * read as a plain file of bounded size and split into numbered lines, with the player's name
 * filled in. The lines are then copied into the table, which tracks the highest line number in
 * use.
 */
#include "players/thought_table.h"

#include <utility>

#include "base/plain_file.h"

namespace rollwell {
namespace {

// Far beyond fifty lines of thoughts; a bigger file is not a thought file.
constexpr std::size_t largestThoughtFile = 1 << 20;

void putPlayerName(std::string& line, std::string_view playerName) {
    const std::size_t at = line.find("xxx");
    if (at != std::string::npos) line.replace(at, 3, playerName);
}

std::optional<ThoughtLines> readThoughtFile(const std::filesystem::path& path, std::string_view playerName) {
    const PlainFileRead file = readPlainFile(path, largestThoughtFile);
    // Any status but read (a missing file, a pipe, or one too large) makes the file count as
    // absent.
    if (file.status != PlainFileStatus::read) return std::nullopt;
    return parseThoughtFile(file.bytes, playerName);
}

}  // namespace

std::optional<ThoughtLines> parseThoughtFile(std::string_view text, std::string_view playerName) {
    ThoughtLines thoughts{};
    // Blank lines still count, so each thought keeps the number of its line in the file.
    for (std::size_t number = 1; !text.empty(); ++number) {
        const std::size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        // A last line without "\n" takes the rest of the text; a final "\n" leaves nothing, so no
        // extra line follows.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        putPlayerName(line, playerName);
        if (line.empty()) continue;
        if (number > static_cast<std::size_t>(thoughtLineLimit)) return std::nullopt;
        thoughts[number] = std::move(line);
    }
    return thoughts;
}

void ThoughtTable::store(int line, int seat, std::string text) {
    text_[static_cast<std::size_t>(line)][static_cast<std::size_t>(seat)] = std::move(text);
    if (line > linesMax_) linesMax_ = line;
}

ThoughtTable loadThoughts(const std::filesystem::path& folder, std::string_view playerName) {
    ThoughtTable table;
    for (int seat = 0; seat < seatCount; ++seat) {
        const auto name = "thoughts_" + std::to_string(seatNumber(seat)) + ".tht";
        std::optional<ThoughtLines> thoughts = readThoughtFile(folder / name, playerName);
        if (!thoughts) break;
        for (int line = 1; line <= thoughtLineLimit; ++line) {
            std::string& text = (*thoughts)[static_cast<std::size_t>(line)];
            if (!text.empty()) table.store(line, seat, std::move(text));
        }
    }
    return table;
}

}  // namespace rollwell
