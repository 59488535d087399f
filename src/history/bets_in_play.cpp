/*
 * Writes each seat's bets in play for the current roll into that roll's history row, one text line
 * per bet, then runs the capacity guard. For each seat, writeSeatBets lists the pass/come amounts
 * travelled to the six box numbers, then the don't pass/come amounts, then every bet slot with a
 * positive amount under its bet name.
 */
#include "history/bets_in_play.h"

#include "engine/bet_slots.h"
#include "history/history_capacity.h"
#include "history/roll_history.h"

namespace rollwell {

namespace {

void appendAmount(std::string& text, Money amount) {
    text += '$';
    amount.appendPlainText(text);
    // Closes the parenthesis that each caller opens and ends the bet's line.
    text += ".00)\n";
}

void appendTravelled(std::string& text, const char* side, int number, Money amount) {
    text += side;
    text += std::to_string(number);
    text += " Bet -- (";
    appendAmount(text, amount);
}

void writeSeatBets(std::string& text, const TableState& state, int seat) {
    // Clearing first means recording a row again replaces its text rather than adding to it.
    text.clear();
    for (int i = 0; i < 6; ++i) {
        const Money amount = state.seat(seat).travelled[travelledPass(i)];
        if (amount > Money{}) appendTravelled(text, "Pass\\Come to ", boxNumbers[i], amount);
    }
    for (int i = 0; i < 6; ++i) {
        const Money amount = state.seat(seat).travelled[travelledDont(i)];
        if (amount > Money{}) appendTravelled(text, "Don't Pass\\Come to ", boxNumbers[i], amount);
    }
    for (int s = 0; s < betSlotLimit; ++s) {
        const Money amount = state.seat(seat).bets[s];
        if (amount <= Money{}) continue;
        text += betName(s);
        text += " --- (";
        appendAmount(text, amount);
    }
}

}  // namespace

void recordBetsInPlay(RollHistory& history, TableState& state) {
    // With no row for this roll number nothing is written, but the capacity guard still runs.
    if (HistoryRoll* roll = history.row(state.rollNumber)) {
        for (int seat = 0; seat < seatCount; ++seat) writeSeatBets(roll->betsInPlay[seat], state, seat);
    }
    guardHistoryCapacity(history, state);
}

}  // namespace rollwell
