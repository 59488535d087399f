#include "money/bankroll_panel.h"

#include <string>

#include "engine/table_state.h"
#include "engine/sound_effects.h"
#include "base/character_voices.h"
#include "money/money_manager.h"
#include "settings/leading_number.h"
#include "settings/setting_values.h"

namespace rollwell {

std::optional<Money> acceptedBankroll(std::string_view chooserText) {
    if (chooserText == "$ 0" || chooserText == "$  0") return std::nullopt;
    // Only the dollar sign is passed over: a typed "2500" keeps its first digit.
    if (chooserText.starts_with('$')) chooserText.remove_prefix(1);
    const Money amount = leadingMoney(chooserText);
    if (amount <= Money{} || amount > largestBankroll) return std::nullopt;
    return amount;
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
    const std::optional<Money> amount = acceptedBankroll(chooserText);
    money.labels.chooserText = std::string(chooserText); // last: the text may be this very label
    if (!amount) {
        events.showMessage(chooseBankrollMessage);
        return false;
    }
    money.bankrollConfirmed = true;
    money.chosenBankroll = *amount;
    for (int seat = 1; seat <= seatCount; ++seat) state.bankroll[seat] = *amount;
    fixGameBankroll(money, state);
    events.bankrollAccepted();
    return true;
}

}  // namespace rollwell
