/*
 * Turns a stored ResultLine into its text on demand, and fills lines through writers whose
 * argument types pick the form: a Money payoff gives win, a double payoff with a Money stake gives
 * quotientWin, and two doubles give quarterWin.
 */
#include "engine/result_lines.h"

namespace rollwell {

namespace {
constexpr std::string_view betPart = ".00 (Bet - $";
constexpr std::string_view closing = ".00)";
constexpr std::string_view cents = ".00";
}  // namespace

// Every form starts with the label; the three win forms close with the stake in brackets, a loss
// adds ".00" after its stake and a total writes the bare amount.
void ResultLine::appendText(std::string& out) const {
    out += label;
    switch (form) {
    case Form::win:
        payoff.appendPlainText(out);
        out += betPart;
        stake.appendPlainText(out);
        out += closing;
        return;
    case Form::quotientWin:
        appendQuotientText(out, exactPayoff);
        out += betPart;
        stake.appendPlainText(out);
        out += closing;
        return;
    case Form::quarterWin:
        appendQuotientText(out, exactPayoff);
        out += betPart;
        appendQuotientText(out, exactStake);
        out += closing;
        return;
    case Form::loss:
        stake.appendPlainText(out);
        out += cents;
        return;
    case Form::total:
        stake.appendPlainText(out);
        return;
    }
}

std::string ResultLine::text() const {
    std::string s;
    appendText(s);
    return s;
}

std::string ResultLines::text(int line, int seat) const {
    return has(line, seat) ? at(line, seat).text() : std::string();
}

void writeWinLine(ResultLine& line, std::string_view label, Money payoff, Money stake) {
    // Assigning a fresh aggregate resets every field not named, so nothing from the line's
    // previous write carries over.
    line = ResultLine{.form = ResultLine::Form::win, .label = label, .payoff = payoff, .stake = stake};
}

void writeWinLine(ResultLine& line, std::string_view label, double payoff, Money stake) {
    line = ResultLine{.form = ResultLine::Form::quotientWin, .label = label, .stake = stake, .exactPayoff = payoff};
}

void writeWinLine(ResultLine& line, std::string_view label, double payoff, double stake) {
    line = ResultLine{
        .form = ResultLine::Form::quarterWin, .label = label, .exactPayoff = payoff, .exactStake = stake};
}

void writeLossLine(ResultLine& line, std::string_view label, Money stake) {
    line = ResultLine{.form = ResultLine::Form::loss, .label = label, .stake = stake};
}

void writeTotalLine(ResultLine& line, std::string_view label, Money amount) {
    line = ResultLine{.form = ResultLine::Form::total, .label = label, .stake = amount};
}

std::string joinedLines(const ResultLines& lines, int seat, std::string_view none) {
    std::string text;
    lines.forEachLine(seat, [&](int line) {
        lines.at(line, seat).appendText(text);
        text += '\n';
    });
    if (text.empty()) text = none;
    return text;
}

}  // namespace rollwell
