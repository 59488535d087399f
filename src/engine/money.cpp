/*
 * Converts Money, a count of ten-thousandths of a dollar held in an int64, to and from decimal
 * text, and rounds doubles into it. appendPlainText is the single writer of the decimal form that
 * plainText, dollarText and cellText wrap, and parseMoney reads that form back. cellDollarValue
 * takes the whole dollars off a panel cell's text, and appendQuotientText writes a double payoff.
 */
#include "engine/money.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace rollwell {

Money Money::fromDouble(double dollarsValue) {
    // The default floating-point rounding mode rounds halves to even.
    const double units = std::nearbyint(dollarsValue * unitsPerDollar);
    // Converting a double beyond the int64 range is undefined; 2^63 itself is
    // one past the end, so anything from there on is held at the end.
    constexpr double pastTheEnd = 0x1p63;
    if (std::fabs(units) < pastTheEnd) [[likely]] return Money(static_cast<std::int64_t>(units));
    // NaN fails the test above, as any comparison with NaN is false, and becomes zero here.
    if (std::isnan(units)) return Money();
    return Money(units > 0 ? largestUnits : -largestUnits);
}

void Money::appendPlainText(std::string& out) const {
    // The magnitude is taken in unsigned arithmetic so that INT64_MIN does not overflow on
    // negation.
    std::uint64_t u = units_ < 0 ? 0 - static_cast<std::uint64_t>(units_) : static_cast<std::uint64_t>(units_);
    char buf[32];
    char* p = buf;
    if (units_ < 0) *p++ = '-';
    p = std::to_chars(p, buf + sizeof buf, u / unitsPerDollar).ptr;
    unsigned frac = static_cast<unsigned>(u % unitsPerDollar);
    if (frac != 0) {
        *p++ = '.';
        // Digits run from the thousands place down and stop once the rest is zero: 120075 units
        // write "12.0075", and 375000 write "37.5".
        for (unsigned scale = 1000; frac != 0; scale /= 10) {
            *p++ = static_cast<char>('0' + frac / scale);
            frac %= scale;
        }
    }
    out.append(buf, p);
}

std::string Money::plainText() const {
    std::string s;
    appendPlainText(s);
    return s;
}

std::string Money::dollarText() const {
    std::string s = "$";
    appendPlainText(s);
    return s;
}

void appendQuotientText(std::string& out, double value) {
    // Negative zero equals 0, so this assignment turns -0.0 into +0.0.
    if (value == 0) value = 0; // no "-0"
    char buf[64];
    // Fifteen significant digits give "11.6666666666667" for 35/3 and "37.5" for 37.5.
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string_view text(buf, static_cast<std::size_t>(result.ptr - buf));
    if (text.find('e') != std::string_view::npos) {
        // Payoffs never get this small or large; keep a plain numeral anyway.
        result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 4);
        text = std::string_view(buf, static_cast<std::size_t>(result.ptr - buf));
        while (text.back() == '0') text.remove_suffix(1);
        if (text.back() == '.') text.remove_suffix(1);
    }
    out.append(text);
}

std::string quotientText(double value) {
    std::string s;
    appendQuotientText(s, value);
    return s;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<Money> parseMoney(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    constexpr std::int64_t mostWhole = Money::largestUnits / Money::unitsPerDollar;
    std::int64_t whole = 0;
    bool tooLarge = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != '.'; ++i) {
        if (!isDigit(text[i])) return std::nullopt;
        const int digit = text[i] - '0';
        // Past the largest amount the digits are only checked, not added.
        tooLarge = tooLarge || whole > mostWhole / 10 || (whole == mostWhole / 10 && digit > mostWhole % 10);
        if (!tooLarge) whole = whole * 10 + digit;
    }
    if (i == 0) return std::nullopt;
    std::int64_t frac = 0;
    if (i < text.size()) {
        std::string_view f = text.substr(i + 1);
        if (f.empty() || f.size() > 4) return std::nullopt;
        for (char c : f) {
            if (!isDigit(c)) return std::nullopt;
            frac = frac * 10 + (c - '0');
        }
        // Scaled to four places: "37.5" gives frac 5000, so 375000 units.
        for (std::size_t k = f.size(); k < 4; ++k) frac *= 10;
    }
    // At exactly mostWhole dollars, only a fraction up to 5807 fits, the remainder of
    // largestUnits.
    if (tooLarge || (whole == mostWhole && frac > Money::largestUnits % Money::unitsPerDollar)) return std::nullopt;
    const std::int64_t units = whole * Money::unitsPerDollar + frac;
    return Money::fromUnits(negative ? -units : units);
}

bool isPlainDecimal(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    auto digits = [](std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), isDigit); };
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return digits(text);
    const std::string_view frac = text.substr(point + 1);
    return digits(text.substr(0, point)) && frac.size() <= 4 && digits(frac);
}

std::int64_t cellDollarValue(std::string_view cellText) {
    if (cellText.size() < 2) return 0;
    // The first character, "$" in the panels, is skipped unread; the rest is cut at the first
    // point and stripped of leading blanks, so "$ 37.5.00" reads 37.
    std::string_view rest = cellText.substr(1);
    std::size_t point = rest.find('.');
    if (point != std::string_view::npos) rest = rest.substr(0, point);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    std::int64_t value = 0;
    bool negative = false;
    std::size_t i = 0;
    if (i < rest.size() && rest[i] == '-') {
        negative = true;
        ++i;
    }
    for (; i < rest.size() && rest[i] >= '0' && rest[i] <= '9'; ++i) {
        // Adding stops once past 1e12, keeping the value far inside int64; longer digit runs are
        // cut short.
        if (value > 1'000'000'000'000LL) break;
        value = value * 10 + (rest[i] - '0');
    }
    return negative ? -value : value;
}

std::string cellText(Money amount) {
    std::string s = "$ ";
    amount.appendPlainText(s);
    s += ".00";
    return s;
}

}  // namespace rollwell
