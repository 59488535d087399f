#include "bets/amount_text.h"

#include "engine/cell.h"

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

std::optional<std::int64_t> amountOfCell(const Cell& cell) {
    // "$ " + amount + ".00": the whole dollars, where the text would show
    // them as at most nine plain digits.
    const Money amount = cell.amount();
    constexpr std::int64_t nineDigits = 999'999'999;
    if (cell.form() == Cell::Form::amount && amount >= Money{} && amount.wholeDollars() <= nineDigits)
        return amount.wholeDollars();
    const std::string text = cell.text();
    return amountOfText(text);
}

}  // namespace rollwell
