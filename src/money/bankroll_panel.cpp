#include "money/bankroll_panel.h"

#include <string>

#include "engine/money_limits.h"
#include "engine/table_state.h"
#include "engine/sound_effects.h"
#include "base/character_voices.h"
#include "money/money_manager.h"
#include "settings/leading_number.h"
#include "settings/setting_values.h"

namespace rollwell {

namespace {

// The chooser's amount, refused or not; 0 for the chooser's own "$ 0".
Money chooserAmount(std::string_view chooserText) {
    if (chooserText == "$ 0" || chooserText == "$  0") return Money{};
    // Only the dollar sign is passed over: a typed "2500" keeps its first digit.
    if (chooserText.starts_with('$')) chooserText.remove_prefix(1);
    return leadingMoney(chooserText);
}

}  // namespace

std::string tooLargeBankrollMessage() {
    return "Please type a starting purse of at most " + largestAmount.dollarText() +
           ", or select one from the drop down menu.";
}

std::optional<std::string> bankrollRefusal(std::string_view chooserText) {
    const Money amount = chooserAmount(chooserText);
    if (amount <= Money{}) return chooseBankrollMessage;
    if (amount > largestAmount) return tooLargeBankrollMessage();
    return std::nullopt;
}

std::optional<Money> acceptedBankroll(std::string_view chooserText) {
    if (bankrollRefusal(chooserText)) return std::nullopt;
    return chooserAmount(chooserText);
}

void fixGameBankroll(MoneyManager& money, TableState& state) {
    const Money bankroll = state.bankroll[state.currentSeat];
    state.sessionBankroll[state.currentSeat] = bankroll;
    state.cells.statsInfo[4].setDollars(bankroll);
    if (money.settings) writeNumber(*money.settings, setting::bankroll, bankroll);
}

bool pressBankrollOk(MoneyManager& money, TableState& state, std::string_view chooserText) {
    playSound(state, SoundEffect::min);
    money.speech().stopCharacter(everySlot);
    MoneyListener& events = money.events();
    const std::optional<std::string> refusal = bankrollRefusal(chooserText);
    const Money amount = chooserAmount(chooserText);
    money.labels.chooserText = std::string(chooserText); // last: the text may be this very label
    if (refusal) {
        events.showMessage(*refusal);
        return false;
    }
    money.bankrollConfirmed = true;
    money.chosenBankroll = amount;
    for (int seat = 1; seat <= seatCount; ++seat) state.bankroll[seat] = amount;
    fixGameBankroll(money, state);
    events.bankrollAccepted();
    return true;
}

}  // namespace rollwell
