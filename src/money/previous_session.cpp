/*
 * Runs the previous-session prompt and handles its two buttons, which set the answer that the
 * awaited prompt then acts on.
 */
#include "money/previous_session.h"

#include "engine/table_state.h"
#include "engine/sound_effects.h"
#include "base/character_voices.h"
#include "money/money_manager.h"
#include "money/money_status.h"

namespace rollwell {

Task<> askPreviousSession(MoneyManager& money, std::string startDate) {
    PreviousSessionPanel& panel = money.previousSession;
    panel.heading = "Previous Game Session.\n\nKeep Purse or Reset Purse?";
    panel.date = std::move(startDate);
    panel.purse = money.purse.dollarText();
    dealerSays(money.speech(), "A previous game session is on record.  \\pau=800\\Click a button.");
    co_await money.events().askPreviousSessionAnswer();
    // Clearing the answer lets the next prompt wait for a fresh press.
    if (money.previousGameAnswer != PreviousGameAnswer::keep) money.purse = Money{};
    money.previousGameAnswer = PreviousGameAnswer::none;
    showPurse(money);
}

void pressKeepPurse(MoneyManager& money, TableState& state) {
    playSound(state, SoundEffect::min);
    money.previousGameAnswer = PreviousGameAnswer::keep;
    money.purseWasReset = false;
}

void pressResetPurse(MoneyManager& money, TableState& state) {
    playSound(state, SoundEffect::min);
    money.previousGameAnswer = PreviousGameAnswer::reset;
    money.purse = Money{};
    // purseMayBeSaved reads this flag, so a reset allows saving even over a file that could not be
    // read.
    money.purseWasReset = true;
    state.sessionNumber = 1;
    state.sessionsWon = 0;
    state.sessionsLost = 0;
}

}  // namespace rollwell
