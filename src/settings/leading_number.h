#pragma once

#include <string_view>

#include "engine/money.h"

namespace rollwell {

// The leading-number parse of stored texts: leading blanks are skipped and
// the longest leading decimal number (optional sign, digits, optional point
// and digits) is taken; anything else, the empty text included, gives 0.
// Numbers too large for the game are held at ±leadingNumberLimit.
inline constexpr double leadingNumberLimit = 1e12;
double leadingNumber(std::string_view text);

// The same as Money (nearest ten-thousandth, ties to even). A number beyond
// the limit is held at ±leadingNumberLimit dollars, which Money holds whole.
Money leadingMoney(std::string_view text);
static_assert(leadingNumberLimit * Money::unitsPerDollar < static_cast<double>(Money::largestUnits));

}  // namespace rollwell
