/*
 * These functions build the bankroll choosers' entry texts and apply a picked entry. Both pick
 * functions check the index, then share takeChoice, which silences every voice, records the amount
 * as chosen and as the human seat's bankroll, and recomputes both goals. Each pick rewrites only
 * its own chooser's text; fillBankrollChoosers copies the chosen amount into both.
 */
#include "money/bankroll_chooser.h"

#include "engine/table_state.h"
#include "money/goal_amounts.h"
#include "base/character_voices.h"
#include "money/money_manager.h"

namespace rollwell {

namespace {

// An index outside 0 to 14 is refused before bankrollChoices is indexed.
bool isChoice(int index) { return index >= 0 && index < static_cast<int>(bankrollChoices.size()); }

Money choiceAt(int index) { return Money::dollars(bankrollChoices[static_cast<std::size_t>(index)]); }

// What picking an entry does in either chooser.
void takeChoice(MoneyManager& money, TableState& state, int seat, Money amount) {
    money.speech().stopCharacter(everySlot);
    money.chosenBankroll = amount;
    state.seat(seat).bankroll = amount;
    recomputeGoalsExactly(money, amount);
}

}  // namespace

// The blank is left out only for amounts below Money{}, so choiceText gives "$  100" but "$ -5".
std::string numberText(Money amount) { return (amount < Money{} ? "" : " ") + amount.plainText(); }

std::string choiceText(Money amount) { return "$ " + numberText(amount); }

std::string offeredBankrollText(Money amount) { return "$ " + amount.plainText() + ", Click for choices >"; }

std::array<std::string, bankrollChoices.size()> bankrollChoiceTexts() {
    std::array<std::string, bankrollChoices.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = choiceText(Money::dollars(bankrollChoices[i]));
    return texts;
}

void fillBankrollChoosers(MoneyManager& money) {
    money.labels.chooserText = choiceText(money.chosenBankroll);
    money.resultWindow.chooserText = money.labels.chooserText;
}

bool pickBankrollChoice(MoneyManager& money, TableState& state, int index) {
    if (!isChoice(index)) return false;
    takeChoice(money, state, state.humanSeat, choiceAt(index));
    // The result window's chooser text is left as it was; only this panel's text changes.
    money.labels.chooserText = choiceText(choiceAt(index));
    return true;
}

bool pickResultBankrollChoice(MoneyManager& money, TableState& state, int index) {
    if (!isChoice(index)) return false;
    const Money amount = choiceAt(index);
    // This pick also replaces the game's bankroll and its shown text, before takeChoice changes
    // the seat.
    state.human().sessionBankroll = amount;
    money.resultWindow.bankroll = amount.dollarText();
    takeChoice(money, state, state.humanSeat, amount);
    money.resultWindow.chooserText = choiceText(amount);
    return true;
}

}  // namespace rollwell
