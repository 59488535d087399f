/*
 * These functions read the bankroll chooser's free text into an amount, decide whether the OK
 * takes it, and commit it. readChooser strips blanks, the offered tail and "$", and chooserAmount
 * turns the remainder into Money. bankrollRefusal and acceptedBankroll apply the limits on top of
 * that. While the player types, the goals follow the accepted amount, or the human's bankroll when
 * there is none; pressBankrollOk writes an accepted amount to every seat, the game and the
 * settings.
 */
#include "money/bankroll_panel.h"

#include <string>

#include "base/character_voices.h"
#include "engine/money_limits.h"
#include "engine/sound_effects.h"
#include "engine/table_state.h"
#include "money/bankroll_chooser.h"
#include "money/goal_amounts.h"
#include "money/money_manager.h"
#include "settings/setting_values.h"

namespace rollwell {

namespace {

constexpr std::string_view offeredTail = ", Click for choices >";

// Only spaces are trimmed; an all-blank text gives an empty view, so the arithmetic below never
// runs with npos.
std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

struct ChooserReading {
    std::string_view number; // the amount as written; empty when the text is none
    bool offered = false;    // followed by the offered tail
};

// Trace: "$ 1000, Click for choices >" loses its tail (offered becomes true), then "$" and the
// blanks, leaving "1000". The tail must match exactly after the outer blanks are trimmed.
ChooserReading readChooser(std::string_view text) {
    ChooserReading reading;
    text = trimBlanks(text);
    if (text.ends_with(offeredTail)) {
        text.remove_suffix(offeredTail.size());
        reading.offered = true;
    }
    text = trimBlanks(text);
    if (text.starts_with('$')) text = trimBlanks(text.substr(1));
    // When the rest is not a plain decimal, number stays empty and callers treat the text as no
    // amount.
    if (isPlainDecimal(text)) reading.number = text;
    return reading;
}

// The chooser's amount, refused or not; nothing when its text is no amount.
// An amount too large for Money to hold is held at its largest, with its sign.
std::optional<Money> chooserAmount(std::string_view chooserText) {
    const std::string_view number = readChooser(chooserText).number;
    if (number.empty()) return std::nullopt;
    const Money largest = Money::fromUnits(Money::largestUnits);
    return parseMoney(number).value_or(number.starts_with('-') ? -largest : largest);
}

}  // namespace

std::string tooLargeBankrollMessage() {
    return "Please type a starting purse of at most " + largestAmount.dollarText() +
           ", or select one from the drop down menu.";
}

std::optional<std::string> bankrollRefusal(std::string_view chooserText) {
    const std::optional<Money> amount = chooserAmount(chooserText);
    // Text with no amount, 0 and negative amounts such as "-5" all get the same select message.
    if (!amount || *amount <= Money{}) return chooseBankrollMessage;
    if (*amount > largestAmount) return tooLargeBankrollMessage();
    return std::nullopt;
}

std::optional<Money> acceptedBankroll(std::string_view chooserText) {
    // The text is parsed twice: once for the refusal and again for the value.
    if (bankrollRefusal(chooserText)) return std::nullopt;
    return chooserAmount(chooserText);
}

std::string bankrollTypingText(std::string_view chooserText) {
    const std::string_view number = readChooser(chooserText).number;
    // A text that is no amount comes back whole, blanks included.
    return std::string(number.empty() ? chooserText : number);
}

Money panelGoalBankroll(const TableState& state, std::string_view chooserText) {
    // For example, while the chooser holds "abc", the goals follow the human seat's current
    // bankroll.
    return acceptedBankroll(chooserText).value_or(state.human().bankroll);
}

void typeBankroll(MoneyManager& money, const TableState& state, std::string_view chooserText) {
    recomputeGoalsExactly(money, panelGoalBankroll(state, chooserText));
}

void movePanelGoalSlider(MoneyManager& money, const TableState& state, Goal goal, int percent,
                         std::string_view chooserText) {
    moveGoalSlider(money, goal, percent, panelGoalBankroll(state, chooserText));
}

void fixGameBankroll(MoneyManager& money, TableState& state) {
    const Money bankroll = state.human().bankroll;
    state.human().sessionBankroll = bankroll;
    state.cells.statsInfo[4].setDollars(bankroll);
    // The setting is written only when the manager has a settings store.
    if (money.settings) writeNumber(*money.settings, setting::bankroll, bankroll);
}

bool pressBankrollOk(MoneyManager& money, TableState& state, std::string_view chooserText) {
    // The click and the silencing happen even when the text is then refused.
    playSound(state, SoundEffect::min);
    money.speech().stopCharacter(everySlot);
    MoneyListener& events = money.events();
    if (const std::optional<std::string> refusal = bankrollRefusal(chooserText)) {
        events.showMessage(*refusal);
        return false;
    }
    // No refusal means chooserAmount found an amount, so dereferencing it here is valid.
    const Money amount = *chooserAmount(chooserText);
    const bool offered = readChooser(chooserText).offered;
    // Read before it is written: the text may be this very label.
    money.labels.chooserText = offered ? offeredBankrollText(amount) : choiceText(amount);
    money.bankrollConfirmed = true;
    money.chosenBankroll = amount;
    for (SeatRecord& seat : state.seats) seat.bankroll = amount;
    // This must follow the seat loop, because it reads the human seat's bankroll that the loop
    // just set.
    fixGameBankroll(money, state);
    recomputeGoalsExactly(money, amount);
    // Listeners are told last, after the seats, the game bankroll and the goals are all updated.
    events.bankrollAccepted();
    return true;
}

}  // namespace rollwell
