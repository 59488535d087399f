#pragma once

#include <string_view>

namespace rollwell {

// Why a bet action changed nothing; `none` when it was carried out.
enum class Refusal {
    none,
    unreadableAmount,    // the amount text has no "$" or no decimal point
    amountOutOfRange,    // more or less than the panels offer
    notFromAmountPanel,  // the open family is not bet from the amount labels
    noSuchBet,           // no such family or row
    comeOutRoll,         // odds wait until a point is on
    noLineBet,           // odds need a line bet on the number
    winOutOfRange,       // a lay bet wins 20 to 200
    rollInProgress,      // the menu waits until the dice have been called
    noSeat,              // nobody sits at the table to bet
    moneyManagerOpen,    // the money manager waits for its OK first
    betLessonPending,    // the first lesson leads to the proposition bets only
    betsOnTable,         // the table's rules change only while the player has no bet down
    notOnThisTable,      // the table in play has no such choice
};

std::string_view refusalText(Refusal refusal);

}  // namespace rollwell
