/*
 * Implements exact rational arithmetic. Every construction goes through the gcd reduction and
 * moves the sign to the numerator, so the operators can build each result with Fraction(num, den)
 * and still get lowest terms. Addition and multiplication cancel common factors before
 * multiplying, and they send each product and sum through checked helpers that throw
 * std::overflow_error. solveExactly runs Gaussian elimination and then back substitution on these
 * fractions.
 */
#include "edges/fraction.h"

#include <stdexcept>
#include <utility>

namespace rollwell {

namespace {

using Int = Fraction::Int;

Int absolute(Int v) {
    return v < 0 ? -v : v;
}

// Euclid's algorithm on the magnitudes. gcd(0, d) is d, so a zero numerator comes out of the
// constructor as 0/1.
Int gcd(Int a, Int b) {
    a = absolute(a);
    b = absolute(b);
    while (b != 0) a = std::exchange(b, a % b);
    return a;
}

Int checkedMul(Int a, Int b) {
    Int r;
    // The builtin works out the exact product and reports whether it fits in r, so a wrapped value
    // is never returned.
    if (__builtin_mul_overflow(a, b, &r)) throw std::overflow_error("fraction out of range");
    return r;
}

Int checkedAdd(Int a, Int b) {
    Int r;
    if (__builtin_add_overflow(a, b, &r)) throw std::overflow_error("fraction out of range");
    return r;
}

std::string digits(Int v) {
    if (v == 0) return "0";
    const bool negative = v < 0;
    std::string text;
    // Digits come out least significant first. Each remainder keeps the sign of v, so absolute()
    // gives the digit: -12 gives '2', then v is -1 and gives '1'.
    for (; v != 0; v /= 10) text.insert(text.begin(), static_cast<char>('0' + absolute(v % 10)));
    return negative ? "-" + text : text;
}

}  // namespace

Fraction::Fraction(Int num, Int den) {
    if (den == 0) throw std::domain_error("fraction over zero");
    // Fraction(3, -6) becomes -3/6 here, then the gcd of 3 turns it into -1/2.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Int g = gcd(num, den);
    num_ = g > 1 ? num / g : num;
    den_ = g > 1 ? den / g : den;
}

std::string Fraction::text() const {
    return den_ == 1 ? digits(num_) : digits(num_) + "/" + digits(den_);
}

Fraction operator+(const Fraction& a, const Fraction& b) {
    const Int g = gcd(a.den_, b.den_);
    // Only the gcd of the denominators is divided out. For 1/6 + 1/4, g is 2, the numerator is 1*2
    // + 1*3 = 5 and the denominator is 3*4 = 12.
    const Int num = checkedAdd(checkedMul(a.num_, b.den_ / g), checkedMul(b.num_, a.den_ / g));
    return Fraction(num, checkedMul(a.den_ / g, b.den_));
}

Fraction operator-(const Fraction& a, const Fraction& b) {
    return a + -b;
}

Fraction operator*(const Fraction& a, const Fraction& b) {
    // Crossed reductions first keep the products small.
    const Int g1 = gcd(a.num_, b.den_);
    const Int g2 = gcd(b.num_, a.den_);
    const Int n1 = g1 > 1 ? a.num_ / g1 : a.num_;
    const Int d2 = g1 > 1 ? b.den_ / g1 : b.den_;
    const Int n2 = g2 > 1 ? b.num_ / g2 : b.num_;
    const Int d1 = g2 > 1 ? a.den_ / g2 : a.den_;
    return Fraction(checkedMul(n1, n2), checkedMul(d1, d2));
}

Fraction operator/(const Fraction& a, const Fraction& b) {
    if (b.num_ == 0) throw std::domain_error("fraction over zero");
    // The reciprocal goes through the constructor, which moves a negative sign back to the
    // numerator.
    return a * Fraction(b.den_, b.num_);
}

std::vector<Fraction> solveExactly(std::vector<std::vector<Fraction>> a, std::vector<Fraction> b) {
    const std::size_t n = b.size();
    const auto filled = [&](std::size_t row) {
        std::size_t count = 0;
        for (const Fraction& f : a[row]) count += f.isZero() ? 0 : 1;
        return count;
    };
    // Forward elimination, pivoting on the sparsest row: the chains' rows are
    // mostly zeros, and the fewer entries a pivot row spreads into the
    // others, the smaller the fractions stay.
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = n;
        std::size_t pivotFill = 0;
        for (std::size_t row = col; row < n; ++row) {
            if (a[row][col].isZero()) continue;
            const std::size_t fill = filled(row);
            // On equal fill the earlier row stays the pivot.
            if (pivot == n || fill < pivotFill) {
                pivot = row;
                pivotFill = fill;
            }
        }
        if (pivot == n) throw std::domain_error("singular system");
        std::swap(a[pivot], a[col]);
        std::swap(b[pivot], b[col]);
        for (std::size_t row = col + 1; row < n; ++row) {
            if (a[row][col].isZero()) continue;
            const Fraction factor = a[row][col] / a[col][col];
            for (std::size_t k = col; k < n; ++k) {
                if (!a[col][k].isZero()) a[row][k] -= factor * a[col][k];
            }
            b[row] -= factor * b[col];
        }
    }
    std::vector<Fraction> x(n);
    // Counts i down from n-1 to 0 without wrapping the unsigned index.
    for (std::size_t i = n; i-- > 0;) {
        Fraction sum = b[i];
        for (std::size_t k = i + 1; k < n; ++k) {
            if (!a[i][k].isZero()) sum -= a[i][k] * x[k];
        }
        // The diagonal is never zero here, since each pivot was chosen nonzero.
        x[i] = sum / a[i][i];
    }
    return x;
}

}  // namespace rollwell
