#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rollwell {

class Cell;

// The whole dollars a panel text shows between its "$" and the first
// decimal point after it (" 3 Bet Units  =  $ 6.00" gives 6). Nothing when
// the text has no "$", no point, or no plain number in between.
std::optional<std::int64_t> amountOfText(std::string_view text);
// The same read from a cell's text, straight from its number when it holds one.
std::optional<std::int64_t> amountOfCell(const Cell& cell);

}  // namespace rollwell
