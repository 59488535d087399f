// Feeds arbitrary text to the thought file parser, as a damaged or hostile
// "thoughts_N.tht" would. What it reads must be one line per entry, the same
// for either line ending, and written back line by line it must read the same.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "players/thought_table.h"

namespace {

using namespace rollwell;

void check(bool holds) {
    if (!holds) __builtin_trap();
}

// With "\r\n" endings, so that a line that kept a "\r" of its own keeps it.
std::string written(const ThoughtLines& lines) {
    std::string text;
    for (int line = 1; line <= thoughtLineLimit; ++line) text += lines[static_cast<std::size_t>(line)] + "\r\n";
    return text;
}

std::string withCarriageReturns(std::string_view text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // "xxx" for the name leaves every line as it is written.
    const std::optional<ThoughtLines> asWritten = parseThoughtFile(text, "xxx");
    const std::optional<ThoughtLines> named = parseThoughtFile(text, "Ann");
    check(asWritten.has_value() == named.has_value());
    if (text.find('\r') == std::string_view::npos) {
        const std::optional<ThoughtLines> crlf = parseThoughtFile(withCarriageReturns(text), "xxx");
        check(crlf.has_value() == asWritten.has_value() && (!crlf || *crlf == *asWritten));
    }
    if (!asWritten) return 0;
    check((*asWritten)[0].empty() && (*named)[0].empty());
    for (int line = 1; line <= thoughtLineLimit; ++line) {
        const std::string& raw = (*asWritten)[static_cast<std::size_t>(line)];
        const std::string& withName = (*named)[static_cast<std::size_t>(line)];
        check(raw.find('\n') == std::string::npos);
        // Only the first "xxx" of a line takes the name.
        std::string expected = raw;
        if (const std::size_t at = expected.find("xxx"); at != std::string::npos) expected.replace(at, 3, "Ann");
        check(withName == expected);
    }
    const std::optional<ThoughtLines> again = parseThoughtFile(written(*asWritten), "xxx");
    check(again.has_value() && *again == *asWritten);
    return 0;
}
