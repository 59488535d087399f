#pragma once

#include <string>
#include <string_view>

#include "engine/money.h"

namespace rollwell {

// Result lines: a win reads label, payoff, ".00 (Bet - $", stake, ".00)";
// a loss reads label, stake, ".00". Strings are rebuilt in place so that a
// roll reuses their storage.
void writeWinLine(std::string& line, std::string_view label, Money payoff, Money stake);
// A payoff that is a computed quotient is written from the exact double.
void writeWinLine(std::string& line, std::string_view label, double payoff, Money stake);
void writeWinLine(std::string& line, std::string_view label, double payoff, double stake);
void writeLossLine(std::string& line, std::string_view label, Money stake);

// Number labels built from a prefix, the number and a suffix ("Place the 6 - $").
void writeNumberLossLine(std::string& line, std::string_view prefix, int number, std::string_view suffix,
                         Money stake);

}  // namespace rollwell
