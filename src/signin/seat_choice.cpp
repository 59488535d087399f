/*
 * Seats the human player. chooseSeat checks that the seats are being offered and waits for any
 * sound effect still playing. It then takes the seat, names every seat, loads the seat's bankroll
 * from the settings and opens the money manager through the listener. The stage goes from
 * choosingSeat through takingSeat to seated, and a second click during the wait is refused.
 */
#include "signin/seat_choice.h"

#include "base/character_voices.h"
#include "characters/dealer_messages.h"
#include "engine/sound_effects.h"
#include "engine/table_state.h"
#include "money/bankroll_chooser.h"
#include "money/bankroll_panel.h"
#include "money/goal_amounts.h"
#include "money/money_manager.h"
#include "settings/setting_values.h"
#include "signin/sign_in_listener.h"
#include "signin/sign_in_records.h"

namespace rollwell {

// The key's own rule reads 0 and a missing value as 300.
Money startingBankroll(const SettingsStore& settings) { return readMoney(settings, setting::bankroll); }

void nameSeats(SeatNames& names, int humanSeat, const std::string& playerName, const SeatNames& computerNames) {
    // Names already set are kept, and only empty ones are filled. For example, with every name
    // empty and humanSeat 2, index 2 gets the player's name and every other index gets its
    // computer player's name.
    names[static_cast<std::size_t>(humanSeat)] = playerName;
    for (int seat = 0; seat < seatCount; ++seat) {
        std::string& name = names[static_cast<std::size_t>(seat)];
        if (name.empty()) name = computerNames[static_cast<std::size_t>(seat)];
    }
}

Task<bool> chooseSeat(SignInState& state, SignInRecords records, int seat, SeatNames computerNames) {
    if (state.stage != SignInStage::choosingSeat || !isSeatIndex(seat)) co_return false;
    TableState& table = records.table;
    MoneyManager& money = records.money;
    // This is set before the await, so a click during the wait finds takingSeat and returns false.
    state.stage = SignInStage::takingSeat;
    co_await records.window.soundEffectEnded();
    playSound(table, SoundEffect::min);
    takeSeat(table, seat);
    nameSeats(state.seatNames, seat, state.playerName, computerNames);
    state.statsHeading = "Stats for " + state.playerName;
    // seatNames is filled before this call because the listener reads the names from the state.
    records.window.seatsNamed(seat);
    state.stage = SignInStage::seated;

    const Money bankroll = startingBankroll(records.settings);
    table.seat(seat).bankroll = bankroll;
    setSlidersFromPercents(money, table);
    fixGameBankroll(money, table);
    // The chooser text offers the figure just loaded from the settings.
    money.labels.chooserText = offeredBankrollText(bankroll);
    // A seat chosen again after "<< Back" waits for a new OK.
    money.bankrollConfirmed = false;

    // Said while the panel waits: after its OK the figure may be another.
    DealerMessageContext context;
    context.bankroll = bankroll;
    context.skipMoneyManager = money.skipMoneyManager;
    dealerSays(records.voices, dealerMessage(DealerMessage::bankrollToStart, {}, context));
    // The money-manager panel opens only after the dealer's announcement has been queued.
    records.window.moneyManagerOpened();
    co_return true;
}

}  // namespace rollwell
