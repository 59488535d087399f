/*
 * Builds the sign on the felt: the table kind's title in capitals, then a line with the largest
 * odds multiple taken.
 */
#include "table/felt_sign.h"

#include <algorithm>
#include <cctype>

namespace rollwell {

std::string feltSignText(const TableRules& rules) {
    std::string name(tableTitle(rules.kind));
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name + "\nODDS UP TO " + std::string(oddsMultipleText(rules.largestOdds));
}

}  // namespace rollwell
