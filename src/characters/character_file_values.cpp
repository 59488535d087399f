/*
 * Low-level readers that the character file parser builds on: trimming, strict decimal numbers and
 * #rrggbb colours. Each returns nullopt rather than a partial value.
 */
#include "characters/character_file_values.h"

#include <charconv>
#include <cmath>

namespace rollwell {

std::string_view trimmed(std::string_view text) {
    // Carriage returns are trimmed too, so files with CRLF line endings read like files with LF.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // chars_format::fixed rejects exponents such as "1e3", and from_chars rejects a leading '+'.
    const auto [stop, problem] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // stop != end rejects trailing text such as "12px"; the empty check covers the empty string.
    if (text.empty() || problem != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<CharacterColour> parseColour(std::string_view text, bool noneAllowed) {
    if (noneAllowed && text == "none") return noColour;
    // Length 7 with a leading '#' leaves exactly six hex digits.
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    CharacterColour colour = 0;
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data() + 1, end, colour, 16);
    if (problem != std::errc() || stop != end) return std::nullopt;
    return colour;
}

}  // namespace rollwell
