/*
 * Pins down leadingNumber, which reads the decimal number at the start of a text, and
 * leadingMoney, which does the same into Money. Both tests include how each holds values too large
 * for its range.
 */
#include "settings/leading_number.h"

#include <gtest/gtest.h>

#include <string>

namespace rollwell {
namespace {

TEST(LeadingNumber, TakesTheLongestLeadingDecimalNumberAfterBlanks) {
    struct Case {
        const char* text;
        double value;
    };
    // Only spaces are skipped, so a leading tab gives 0. A sign, digits and one decimal point are
    // taken, and reading stops at the first other character, so 1e3 gives 1 and 12.5.00 gives
    // 12.5.
    const Case cases[] = {
        {"45000", 45000}, {"  12", 12},     {"12abc", 12}, {"12.5", 12.5}, {"-300", -300},
        {"+7", 7},        {" 1.25x", 1.25}, {"5.", 5},     {".5", 0.5},    {"1x", 1},
        {"", 0},          {"   ", 0},       {"abc", 0},    {"-", 0},       {".", 0},
        {"$ 2.00", 0},    {"1 000", 1},     {"\t5", 0},    {"1e3", 1},     {"12.5.00", 12.5},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(LeadingNumber, NumbersBeyondADoubleAreHeldAtTheLimitOrZero) {
    // A value far below the smallest double collapses to zero instead of failing.
    EXPECT_EQ(leadingNumber("0." + std::string(400, '0') + "1"), 0);
    EXPECT_EQ(leadingNumber("99999999999999"), leadingNumberLimit);
    EXPECT_EQ(leadingNumber("-" + std::string(400, '9')), -leadingNumberLimit);
    EXPECT_EQ(leadingMoney(std::string(400, '9')), Money::dollars(1'000'000'000'000));
}

// Held at the limit rather than refused: the stored texts have no refusal.
TEST(LeadingNumber, MoneyBeyondTheLimitIsHeldThereWithoutOverflow) {
    struct Case {
        std::string text;
        Money amount;
    };
    const Money limit = Money::dollars(1'000'000'000'000);
    // Money counts ten-thousandths of a dollar, as 12.5 dollars being 125000 units shows below. So
    // 999999999999.5 sits half a dollar, 5000 units, under the trillion-dollar limit, while any
    // larger text lands on the limit itself.
    const Case cases[] = {
        {"1000000000000", limit},
        {"999999999999.5", limit - Money::fromUnits(5000)},
        {"1000000000000.0001", limit},
        {"922337203685478", limit},
        {"-922337203685478", -limit},
        {"99999999999999999999 dollars", limit},
        {std::string(400, '9'), limit},
        {"1" + std::string(400, '0') + ".5", limit},
        {"-" + std::string(400, '9'), -limit},
    };
    for (const Case& c : cases) EXPECT_EQ(leadingMoney(c.text), c.amount) << '"' << c.text.substr(0, 30) << '"';
}

TEST(LeadingNumber, MoneyRoundsToTheTenThousandth) {
    EXPECT_EQ(leadingMoney("12.5"), Money::fromUnits(125000));
    EXPECT_EQ(leadingMoney("-300"), Money::dollars(-300));
    EXPECT_EQ(leadingMoney("0.00025"), Money::fromUnits(2));  // a half rounds to the even neighbour
    EXPECT_EQ(leadingMoney("1250 dollars"), Money::dollars(1250));
}

}  // namespace
}  // namespace rollwell
