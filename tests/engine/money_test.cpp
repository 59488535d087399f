/*
 * Tests Money, an amount held as a signed 64-bit count of ten-thousandths of a dollar, and the
 * text helpers around it. They pin how amounts print, how doubles round into units, how table
 * cells are written and read back, and how outside text is parsed. At both ends, plus and minus
 * INT64_MAX, amounts are refused or clamped rather than allowed to overflow.
 */
#include "engine/money.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace rollwell {
namespace {

TEST(Money, PlainTextIsTrimmedWithoutTrailingZeros) {
    struct Case {
        std::int64_t units;
        const char* text;
    };
    // Units are ten-thousandths of a dollar, so 100000 prints as 10 and 116667 as 11.6667;
    // trailing zeros and a bare point are dropped.
    for (const Case& c : {Case{100000, "10"}, Case{-25000, "-2.5"}, Case{116667, "11.6667"}, Case{0, "0"},
                          Case{1, "0.0001"}, Case{-1, "-0.0001"}, Case{375000, "37.5"}}) {
        EXPECT_EQ(Money::fromUnits(c.units).plainText(), c.text) << c.units;
    }
    // In dollarText the minus sign comes after the dollar sign.
    EXPECT_EQ(Money::dollars(-5).dollarText(), "$-5");
}

TEST(Money, FractionsRoundToNearestTenThousandthTiesToEven) {
    // 35/3 is 11.66666..., and its fifth decimal rounds the fourth up, giving 116667 units.
    EXPECT_EQ(Money::fromDouble(35.0 / 3).units(), 116667);
    // Halves of a ten-thousandth go to the even neighbour.
    EXPECT_EQ(Money::fromDouble(0.00005).units(), 0);
    EXPECT_EQ(Money::fromDouble(0.00025).units(), 2);
    EXPECT_EQ(Money::fromDouble(0.00035).units(), 4);
    EXPECT_EQ(Money::fromDouble(2.00005).units(), 20000);
    EXPECT_EQ(Money::fromDouble(37.5).units(), 375000);
}

TEST(Money, QuotientTextKeepsFifteenSignificantDigits) {
    // Fifteen significant digits: 11.6666666666667 has two digits before the point and thirteen
    // after it.
    EXPECT_EQ(quotientText(35.0 / 3), "11.6666666666667");
    EXPECT_EQ(quotientText(37.5), "37.5");
    EXPECT_EQ(quotientText(12), "12");
    EXPECT_EQ(quotientText(7.0 * 5 / 6), "5.83333333333333");
}

TEST(Money, CellTextAppendsCentsLiterally) {
    EXPECT_EQ(cellText(Money::dollars(20)), "$ 20.00");
    // cellText adds .00 to the plain text as it stands, so 37.5 becomes 37.5.00.
    EXPECT_EQ(cellText(Money::fromDouble(37.5)), "$ 37.5.00");
}

TEST(Money, CellDollarValueReadsTheWholeNumberBeforeThePoint) {
    struct Case {
        const char* text;
        std::int64_t value;
    };
    // Only the digits before the first point count, read after the dollar sign and any spaces;
    // text with no digits, such as an empty cell or Paid, reads as 0.
    for (const Case& c : {Case{"$ 20.00", 20}, Case{"$ 37.5.00", 37}, Case{"$20.00", 20}, Case{"", 0},
                          Case{"Paid", 0}, Case{"$ 1.00", 1}, Case{"$  20.00", 20}}) {
        EXPECT_EQ(cellDollarValue(c.text), c.value) << c.text;
    }
}

TEST(Money, ParseAcceptsPlainDecimalsOnly) {
    EXPECT_EQ(parseMoney("12")->units(), 120000);
    EXPECT_EQ(parseMoney("37.5")->units(), 375000);
    EXPECT_EQ(parseMoney("-2.5")->units(), -25000);
    // Each of these breaks the accepted shape: a missing digit on one side of the point, more than
    // four decimals, an exponent, a currency sign, trailing letters, or a lone minus.
    for (const char* bad : {"", "1.", ".5", "1.23456", "1e3", "$5", "12a", "-"}) {
        EXPECT_FALSE(parseMoney(bad).has_value()) << bad;
    }
}

// Amounts from outside meet Money's ends here; none of them may overflow.
TEST(Money, ParseRefusesAmountsBeyondWhatMoneyHolds) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> units;  // nothing: refused
        bool plainDecimal;
    };
    // INT64_MAX units is 922337203685477.5807 dollars; one unit more, or any whole number beyond
    // it, is refused, and the negative end stops at -INT64_MAX.
    const Case cases[] = {
        {"1000000", 10'000'000'000, true},
        {"100000000000000", 1'000'000'000'000'000'000, true},
        {"922337203685477.5807", INT64_MAX, true},
        {"-922337203685477.5807", -INT64_MAX, true},
        {"922337203685477.5808", std::nullopt, true},
        {"922337203685478", std::nullopt, true},
        {"-922337203685478", std::nullopt, true},
        {"1000000000000009", std::nullopt, true},
        {"99999999999999999999999", std::nullopt, true},
        {"00000000000000000000001.5", 15'000, true},
        {"99999999999999999999999x", std::nullopt, false},
        {"1.23456", std::nullopt, false},
        {"-", std::nullopt, false},
        {".5", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Money> amount = parseMoney(c.text);
        EXPECT_EQ(amount.has_value(), c.units.has_value());
        if (amount && c.units) EXPECT_EQ(amount->units(), *c.units);
        // isPlainDecimal checks only the shape, so oversized digit strings pass it yet fail
        // parseMoney, and leading zeros are allowed.
        EXPECT_EQ(isPlainDecimal(c.text), c.plainDecimal);
    }
}

TEST(Money, FromDoubleHoldsWhatMoneyCannotHoldAtItsEnds) {
    struct Case {
        double dollars;
        std::int64_t units;
    };
    const double huge = std::numeric_limits<double>::max();
    const double infinity = std::numeric_limits<double>::infinity();
    // Out-of-range inputs, infinities included, clamp to plus or minus INT64_MAX, and NaN gives 0.
    const Case cases[] = {
        {1e6, 10'000'000'000},
        {9e14, 9'000'000'000'000'000'000},
        {922337203685477.5807, INT64_MAX},  // rounds to 2^63, one past the end
        {1e15, INT64_MAX},
        {-1e15, -INT64_MAX},
        {huge, INT64_MAX},
        {-huge, -INT64_MAX},
        {infinity, INT64_MAX},
        {-infinity, -INT64_MAX},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Money::fromDouble(c.dollars).units(), c.units) << c.dollars;
}

}  // namespace
}  // namespace rollwell
