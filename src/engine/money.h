#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rollwell {

// An amount of money as a whole count of ten-thousandths of a dollar, so that
// every sum and comparison is exact. Fractional payoffs enter through
// fromDouble, which rounds to the nearest ten-thousandth, ties to even.
// The operators do not check for overflow, to keep the settlement fast: amounts
// from outside are held to engine/money_limits.h where they come in.
class Money {
public:
    static constexpr std::int64_t unitsPerDollar = 10000;
    static constexpr std::int64_t largestUnits = INT64_MAX;

    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t units) { return Money(units); }
    // `whole` must be within ±largestUnits / unitsPerDollar (about 9.2e14).
    static constexpr Money dollars(std::int64_t whole) { return Money(whole * unitsPerDollar); }
    // A value beyond ±largestUnits units is held there; NaN gives 0.
    static Money fromDouble(double dollarsValue);

    constexpr std::int64_t units() const { return units_; }
    double toDouble() const { return static_cast<double>(units_) / unitsPerDollar; }
    // The whole-dollar part, cut toward zero.
    constexpr std::int64_t wholeDollars() const { return units_ / unitsPerDollar; }
    constexpr bool isZero() const { return units_ == 0; }

    constexpr Money operator+(Money o) const { return Money(units_ + o.units_); }
    constexpr Money operator-(Money o) const { return Money(units_ - o.units_); }
    constexpr Money operator-() const { return Money(-units_); }
    constexpr Money operator*(std::int64_t k) const { return Money(units_ * k); }
    constexpr Money& operator+=(Money o) { units_ += o.units_; return *this; }
    constexpr Money& operator-=(Money o) { units_ -= o.units_; return *this; }
    constexpr auto operator<=>(const Money&) const = default;

    // Plain decimal: optional minus, no blanks, no trailing zeros (10, -2.5, 11.6667).
    std::string plainText() const;
    void appendPlainText(std::string& out) const;
    // "$" + plain text, the minus after the dollar sign ("$-5").
    std::string dollarText() const;

private:
    explicit constexpr Money(std::int64_t units) : units_(units) {}
    std::int64_t units_ = 0;
};

// A computed payoff written as the exact double quotient with at most 15
// significant digits (11.6666666666667, 37.5).
std::string quotientText(double value);
void appendQuotientText(std::string& out, double value);

// Reads a plain decimal amount ("12", "37.5", "0.0001", at most four decimals);
// nothing for anything else, and nothing for an amount beyond ±largestUnits.
std::optional<Money> parseMoney(std::string_view text);
// Whether the text has the form parseMoney reads, however large the number.
bool isPlainDecimal(std::string_view text);

// The dollar value written in a panel cell: the whole number between the
// cell's first character and its first point ("$ 20.00" gives 20). An empty
// cell, or one without a number there, gives 0.
std::int64_t cellDollarValue(std::string_view cellText);

// The panels' form of an amount: "$ " + amount + ".00" (".00" is appended
// literally, so 37.5 reads "$ 37.5.00").
std::string cellText(Money amount);

}  // namespace rollwell
