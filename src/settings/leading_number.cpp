/*
 * Parses the leading decimal number of a stored text without failing on trailing text, and clamps
 * its size to leadingNumberLimit; leadingMoney turns that double into Money.
 */
#include "settings/leading_number.h"

#include <algorithm>
#include <charconv>

namespace rollwell {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t digitsFrom(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

}  // namespace

double leadingNumber(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    const std::size_t wholeEnd = digitsFrom(text, start);
    std::size_t end = wholeEnd;
    // A point belongs to the number only when it follows the whole digits: " -12.5kg" gives start
    // at "1", wholeEnd after "12", end after "5", and the result -12.5.
    if (end < text.size() && text[end] == '.') end = digitsFrom(text, end + 1);
    if (end - start == (end > wholeEnd ? 1u : 0u)) return 0;  // no digit at all ("", "-", ".")

    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Too many digits for a double: huge when the whole part is not zero, else nothing.
        const bool huge = text.substr(start, wholeEnd - start).find_first_not_of('0') != std::string_view::npos;
        value = huge ? leadingNumberLimit : 0;
    }
    // Only the magnitude is clamped, before the sign is put back, so a huge negative text gives
    // -leadingNumberLimit.
    value = std::min(value, leadingNumberLimit);
    return negative ? -value : value;
}

Money leadingMoney(std::string_view text) {
    return Money::fromDouble(leadingNumber(text));
}

}  // namespace rollwell
