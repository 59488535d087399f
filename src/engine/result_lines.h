#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/bet_slots.h"
#include "engine/money.h"

namespace rollwell {

// One result line of a seat, kept as the numbers it shows; its text is made
// only when a reader asks for it. The label is a text that lives as long as
// the program (a literal or one of numberLabels).
struct ResultLine {
    enum class Form : std::uint8_t {
        win,         // label, payoff, ".00 (Bet - $", stake, ".00)"
        quotientWin, // the same with the payoff written as the exact quotient
        quarterWin,  // the same with payoff and stake both exact quotients (the horn)
        loss,        // label, stake, ".00"
        total,       // label, amount (the commissions)
    };

    Form form = Form::loss;
    std::string_view label;
    Money payoff;
    Money stake; // the stake of a win or a loss, the amount of a total
    double exactPayoff = 0;
    double exactStake = 0;

    void appendText(std::string& out) const;
    std::string text() const;
};

// The win lines or the loss lines of every seat for one roll, by line 0..62.
class ResultLines {
public:
    bool has(int line, int seat) const { return (written_[seat] >> line & 1) != 0; }
    const ResultLine& at(int line, int seat) const { return lines_[line][seat]; }
    // The line's text; empty for a line not written this roll.
    std::string text(int line, int seat) const;

    // Writing a line replaces what the line held.
    ResultLine& write(int line, int seat) {
        written_[seat] |= std::uint64_t{1} << line;
        return lines_[line][seat];
    }
    void erase(int line, int seat) { written_[seat] &= ~(std::uint64_t{1} << line); }
    void clear() { written_.fill(0); }

    // Calls f(line) for each line the seat has, in line order.
    template <class F>
    void forEachLine(int seat, F f) const {
        for (std::uint64_t left = written_[seat]; left != 0; left &= left - 1) f(std::countr_zero(left));
    }

private:
    static_assert(lineCount <= 64, "one bit per line");
    std::array<std::array<ResultLine, seatCount>, lineCount> lines_{};
    std::array<std::uint64_t, seatCount> written_{};
};

void writeWinLine(ResultLine& line, std::string_view label, Money payoff, Money stake);
// A payoff that is a computed quotient is written from the exact double.
void writeWinLine(ResultLine& line, std::string_view label, double payoff, Money stake);
void writeWinLine(ResultLine& line, std::string_view label, double payoff, double stake);
void writeLossLine(ResultLine& line, std::string_view label, Money stake);
// A commission total: label and amount, no cents.
void writeTotalLine(ResultLine& line, std::string_view label, Money amount);

// A seat's lines in line order, each followed by a line break; `none` when
// the seat has no line (the results panel), or nothing (the roll history).
std::string joinedLines(const ResultLines& lines, int seat, std::string_view none = {});

}  // namespace rollwell
