#include "engine/money.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rollwell {

Money Money::fromDouble(double dollarsValue) {
    // The default floating-point rounding mode rounds halves to even.
    return Money(static_cast<std::int64_t>(std::nearbyint(dollarsValue * unitsPerDollar)));
}

void Money::appendPlainText(std::string& out) const {
    std::int64_t u = units_;
    if (u < 0) {
        out.push_back('-');
        u = -u;
    }
    char digits[32];
    int n = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(u / unitsPerDollar));
    out.append(digits, static_cast<std::size_t>(n));
    std::int64_t frac = u % unitsPerDollar;
    if (frac == 0) return;
    char fracDigits[8];
    std::snprintf(fracDigits, sizeof fracDigits, "%04lld", static_cast<long long>(frac));
    int len = 4;
    while (fracDigits[len - 1] == '0') --len;
    out.push_back('.');
    out.append(fracDigits, static_cast<std::size_t>(len));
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
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%.15g", value);
    std::string_view text(buf, static_cast<std::size_t>(n));
    if (text.find('e') != std::string_view::npos) {
        // Payoffs never get this small or large; keep a plain numeral anyway.
        n = std::snprintf(buf, sizeof buf, "%.4f", value);
        text = std::string_view(buf, static_cast<std::size_t>(n));
        while (text.back() == '0') text.remove_suffix(1);
        if (text.back() == '.') text.remove_suffix(1);
    }
    if (text == "-0") text = "0";
    out.append(text);
}

std::string quotientText(double value) {
    std::string s;
    appendQuotientText(s, value);
    return s;
}

std::optional<Money> parseMoney(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t whole = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != '.'; ++i) {
        if (text[i] < '0' || text[i] > '9' || whole > 100'000'000'000'000LL) return std::nullopt;
        whole = whole * 10 + (text[i] - '0');
    }
    if (i == 0) return std::nullopt;
    std::int64_t frac = 0;
    if (i < text.size()) {
        std::string_view f = text.substr(i + 1);
        if (f.empty() || f.size() > 4) return std::nullopt;
        for (char c : f) {
            if (c < '0' || c > '9') return std::nullopt;
            frac = frac * 10 + (c - '0');
        }
        for (std::size_t k = f.size(); k < 4; ++k) frac *= 10;
    }
    std::int64_t units = whole * Money::unitsPerDollar + frac;
    return Money::fromUnits(negative ? -units : units);
}

std::int64_t cellDollarValue(std::string_view cellText) {
    if (cellText.size() < 2) return 0;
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
