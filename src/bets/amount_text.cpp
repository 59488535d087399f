#include "bets/amount_text.h"

namespace rollwell {

std::optional<std::int64_t> amountOfText(std::string_view text) {
    const std::size_t dollar = text.find('$');
    if (dollar == std::string_view::npos) return std::nullopt;
    const std::size_t point = text.find('.', dollar);
    if (point == std::string_view::npos) return std::nullopt;
    std::string_view number = text.substr(dollar + 1, point - dollar - 1);
    while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
    // Nine digits are far beyond any bet and cannot overflow.
    if (number.empty() || number.size() > 9) return std::nullopt;
    std::int64_t value = 0;
    for (char c : number) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace rollwell
