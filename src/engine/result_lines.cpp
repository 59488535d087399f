#include "engine/result_lines.h"

namespace rollwell {

namespace {
constexpr std::string_view betPart = ".00 (Bet - $";
constexpr std::string_view closing = ".00)";
constexpr std::string_view cents = ".00";

void appendNumber(std::string& out, int number) {
    char buf[12];
    int len = 0;
    char digits[12];
    unsigned v = static_cast<unsigned>(number < 0 ? -number : number);
    do {
        digits[len++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    int n = 0;
    if (number < 0) buf[n++] = '-';
    while (len > 0) buf[n++] = digits[--len];
    out.append(buf, static_cast<std::size_t>(n));
}
}  // namespace

void writeWinLine(std::string& line, std::string_view label, Money payoff, Money stake) {
    line.assign(label);
    payoff.appendPlainText(line);
    line.append(betPart);
    stake.appendPlainText(line);
    line.append(closing);
}

void writeWinLine(std::string& line, std::string_view label, double payoff, Money stake) {
    line.assign(label);
    appendQuotientText(line, payoff);
    line.append(betPart);
    stake.appendPlainText(line);
    line.append(closing);
}

void writeWinLine(std::string& line, std::string_view label, double payoff, double stake) {
    line.assign(label);
    appendQuotientText(line, payoff);
    line.append(betPart);
    appendQuotientText(line, stake);
    line.append(closing);
}

void writeLossLine(std::string& line, std::string_view label, Money stake) {
    line.assign(label);
    stake.appendPlainText(line);
    line.append(cents);
}

void writeNumberLossLine(std::string& line, std::string_view prefix, int number, std::string_view suffix,
                         Money stake) {
    line.assign(prefix);
    appendNumber(line, number);
    line.append(suffix);
    stake.appendPlainText(line);
    line.append(cents);
}

}  // namespace rollwell
