/*
 * Forwards table events to the history and money updates. It stays registered with the table's
 * listeners for its whole life, so the table never calls a destroyed recorder.
 */
#include "money/roll_recorder.h"

#include "history/bets_in_play.h"
#include "history/roll_history.h"
#include "money/money_status.h"

namespace rollwell {

RollRecorder::RollRecorder(TableState& state, RollHistory& history, MoneyManager& money)
    : state_(state), history_(history), money_(money) {
    state_.listeners.add(*this);
}

RollRecorder::~RollRecorder() { state_.listeners.remove(*this); }

void RollRecorder::diceThrown() {
    recordDice(history_, state_, redDice);
    recordBetsInPlay(history_, state_);
}

void RollRecorder::seatSettled(int seat) {
    recordSeatResults(history_, state_, seat);
    showSettledMoney(money_, state_, seat);
}

}  // namespace rollwell
