#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rollwell {

// An exact rational over 128-bit integers, kept in lowest terms with a
// positive denominator. The chains solved with it stay well inside that
// range; an operation that would leave it throws std::overflow_error rather
// than give a wrong figure.
class Fraction {
public:
    __extension__ typedef __int128 Int;  // GCC and Clang both have it

    Fraction() = default;
    Fraction(std::int64_t whole) : num_(whole) {}
    Fraction(Int num, Int den);

    Int numerator() const { return num_; }
    Int denominator() const { return den_; }
    bool isZero() const { return num_ == 0; }
    double toDouble() const { return static_cast<double>(num_) / static_cast<double>(den_); }
    // "7/495", or the whole number alone.
    std::string text() const;

    friend Fraction operator+(const Fraction& a, const Fraction& b);
    friend Fraction operator-(const Fraction& a, const Fraction& b);
    friend Fraction operator*(const Fraction& a, const Fraction& b);
    friend Fraction operator/(const Fraction& a, const Fraction& b);
    friend Fraction operator-(const Fraction& a) { return Fraction(-a.num_, a.den_); }
    Fraction& operator+=(const Fraction& b) { return *this = *this + b; }
    Fraction& operator-=(const Fraction& b) { return *this = *this - b; }
    friend bool operator==(const Fraction& a, const Fraction& b) { return a.num_ == b.num_ && a.den_ == b.den_; }

private:
    Int num_ = 0;
    Int den_ = 1;
};

// Solves a x = b exactly; `a` is square and regular (throws std::domain_error otherwise).
std::vector<Fraction> solveExactly(std::vector<std::vector<Fraction>> a, std::vector<Fraction> b);

}  // namespace rollwell
