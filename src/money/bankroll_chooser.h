#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/money.h"

namespace rollwell {

struct MoneyManager;
struct TableState;

inline constexpr std::array<std::int64_t, 15> bankrollChoices{100,  200,  300,  400,  500,  1000, 2000, 3000,
                                                              4000, 5000, 6000, 7000, 8000, 9000, 10000};

// The number-to-text form: a blank before an amount that is not negative (" 100", "-5").
std::string numberText(Money amount);
// A chooser entry: "$ " + the number-to-text form, so "$  100".
std::string choiceText(Money amount);
// The chooser's text when a game's bankroll is offered again: "$ 300, Click for choices >".
std::string offeredBankrollText(Money amount);
// The 15 entries of both choosers, in order.
std::array<std::string, bankrollChoices.size()> bankrollChoiceTexts();

// Both choosers read the last chosen amount.
void fillBankrollChoosers(MoneyManager& money);

// An entry picked in the money-manager panel's chooser: the human's bankroll,
// both goal amounts exact. False for an index no entry has.
bool pickBankrollChoice(MoneyManager& money, TableState& state, int index);
// An entry picked in the result window's chooser: the game's bankroll too.
bool pickResultBankrollChoice(MoneyManager& money, TableState& state, int index);

}  // namespace rollwell
