/*
 * Reads and writes the text of recorded dice: a header line, then numbered rolls. readRecordedDice
 * walks the text a line at a time and skips blank lines. It requires the first non-blank line to
 * be the header (isHeader), then checks each later line with rollProblem against the next roll
 * number. The first fault stops reading and gives no rolls, only the line number and a message.
 * fieldsOf and trimmed split lines as views without copying, and quoted makes offending text
 * printable for the message. recordedDiceText writes the same shape, so its output reads back as
 * the same rolls.
 */
#include "history/recorded_dice.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <utility>

namespace rollwell {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
// These are also the names given to the dice in error messages (index 1 and 2).
constexpr std::array<std::string_view, 3> fieldNames{"roll", "die1", "die2"};

std::string_view trimmed(std::string_view text) {
    // '\r' is trimmed with the spaces so Windows line ends vanish; e.g. "  3 \r" gives first 2,
    // last 2, and the result "3".
    constexpr std::string_view space = " \t\r";
    const std::size_t first = text.find_first_not_of(space);
    // A line of nothing but spaces becomes empty, and is skipped as blank.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// A line as the error shows it: short, and nothing that would upset a terminal.
std::string quoted(std::string_view text) {
    constexpr std::size_t longest = 40;
    std::string shown = "'";
    // Any byte outside printable ASCII, including tabs and non-ASCII bytes, shows as '?'.
    for (const char c : text.substr(0, longest)) shown += (c >= ' ' && c <= '~') ? c : '?';
    if (text.size() > longest) shown += "...";
    return shown + "'";
}

std::optional<long long> wholeNumber(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be the number: "3x" stops early and "" fails, so both give nothing; a
    // leading '+' or space is refused too.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The line's fields split at the commas, trimmed; at most one past the three
// a roll has, to tell that there are too many. No allocation: a long replay
// reads millions of lines.
struct Fields {
    std::array<std::string_view, fieldNames.size() + 1> at{};
    std::size_t size = 0;
    std::string_view operator[](std::size_t i) const { return at[i]; }
};

Fields fieldsOf(std::string_view line) {
    Fields fields;
    // Splitting stops after four fields: "1,2,3,4,5" gives "1","2","3","4", and a size of 4 is
    // enough to say there are too many.
    while (fields.size < fields.at.size()) {
        const std::size_t comma = line.find(',');
        fields.at[fields.size++] = trimmed(line.substr(0, comma));
        // A line without a comma is a single field.
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    return fields;
}

// Why the line is not roll number `expected`, or nothing when it is.
std::optional<std::string> rollProblem(std::string_view line, long long expected, ThrownDice& dice) {
    const Fields fields = fieldsOf(line);
    const std::optional<long long> roll = wholeNumber(fields[0]);
    // A field that is not a number gives nullopt, which never equals `expected`, so it takes the
    // same message as a wrong number.
    if (roll != expected)
        return "roll must be " + std::to_string(expected) + " (the rolls count 1, 2, 3... in order), not " +
               quoted(fields[0]);
    std::array<int, 2> faces{};
    for (std::size_t die = 0; die < faces.size(); ++die) {
        const std::string_view name = fieldNames[die + 1];
        // A field that is absent or empty counts as missing; e.g. "1,3" has two fields, so die2 is
        // missing.
        if (fields.size <= die + 1 || fields[die + 1].empty()) return std::string(name) + " is missing";
        const std::optional<long long> face = wholeNumber(fields[die + 1]);
        if (!face || *face < 1 || *face > 6)
            return std::string(name) + " must be a whole number from 1 to 6, not " + quoted(fields[die + 1]);
        faces[die] = static_cast<int>(*face);
    }
    // Extra fields are checked only after both dice, so a bad die is reported first.
    if (fields.size > fieldNames.size()) return "a roll is roll,die1,die2 and no more, not " + quoted(line);
    // `dice` is written only when the whole line is good.
    dice = {faces[0], faces[1]};
    return std::nullopt;
}

bool isHeader(std::string_view line) {
    const Fields fields = fieldsOf(line);
    // The header must be exactly the three names after trimming, case included; "roll,die1" or
    // "roll,die1,die2,x" is not a header.
    if (fields.size != fieldNames.size()) return false;
    for (std::size_t i = 0; i < fields.size; ++i)
        if (fields[i] != fieldNames[i]) return false;
    return true;
}

RecordedDiceRead fault(int line, std::string problem) {
    return {{}, RecordedDiceError{line, std::move(problem)}};
}

}  // namespace

std::string RecordedDiceError::text() const {
    return line > 0 ? "line " + std::to_string(line) + ": " + problem : problem;
}

RecordedDiceRead readRecordedDice(std::string_view text) {
    // The byte-order mark is dropped before any line is counted, so it does not spoil the header.
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    RecordedDiceRead read;
    int headerLine = 0;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // Without a final line break the rest is the last line and the loop ends.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Blank lines are counted too, so the number matches the file's own line.
        ++number;
        if (line.empty()) continue;
        // While headerLine is 0 no header has been seen, and the first non-blank line must be it.
        if (headerLine == 0) {
            if (!isHeader(line))
                return fault(number,
                             "the first line must be '" + std::string(recordedDiceHeader) + "', not " + quoted(line));
            headerLine = number;
            continue;
        }
        ThrownDice dice;
        // Rolls count from 1 in file order: after two good rolls the next must be numbered 3.
        const auto expected = static_cast<long long>(read.rolls.size()) + 1;
        if (std::optional<std::string> problem = rollProblem(line, expected, dice))
            return fault(number, std::move(*problem));
        read.rolls.push_back(dice);
    }
    // Reached with no header only when the text was empty or all blank.
    if (headerLine == 0)
        return fault(1, "the file is empty: it must start with '" + std::string(recordedDiceHeader) + "'");
    // The fault points at the line just after the header.
    if (read.rolls.empty()) return fault(headerLine + 1, "there are no rolls after the header");
    return read;
}

std::string recordedDiceText(std::span<const ThrownDice> rolls) {
    std::string text(recordedDiceHeader);
    text += '\n';
    // Numbered k + 1 so the output counts 1, 2, 3 as readRecordedDice demands.
    for (std::size_t k = 0; k < rolls.size(); ++k)
        text +=
            std::to_string(k + 1) + ',' + std::to_string(rolls[k].die1) + ',' + std::to_string(rolls[k].die2) + '\n';
    return text;
}

}  // namespace rollwell
