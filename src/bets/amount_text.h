#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rollwell {

// The whole dollars a panel text shows between its "$" and the first
// decimal point after it (" 3 Bet Units  =  $ 6.00" gives 6). Nothing when
// the text has no "$", no point, or no plain number in between.
std::optional<std::int64_t> amountOfText(std::string_view text);

}  // namespace rollwell
