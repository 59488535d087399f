/*
 * Turns each Refusal into the short phrase shown to the player; none, the case where the action
 * was carried out, maps to an empty text. The phrases are string literals, so the returned views
 * stay valid for the whole run.
 */
#include "bets/refusal.h"

namespace rollwell {

std::string_view refusalText(Refusal refusal) {
    switch (refusal) {
        case Refusal::none:
            return "";
        case Refusal::unreadableAmount:
            return "the amount text cannot be read";
        case Refusal::amountOutOfRange:
            return "the amount is not one the panels offer";
        case Refusal::notFromAmountPanel:
            return "this bet is not chosen from the amount panel";
        case Refusal::noSuchBet:
            return "no such bet";
        case Refusal::comeOutRoll:
            return "no odds on a come-out roll";
        case Refusal::noLineBet:
            return "no line bet on the number";
        case Refusal::winOutOfRange:
            return "a lay bet wins 20 to 200";
        case Refusal::rollInProgress:
            return "a roll is in progress";
        case Refusal::noSeat:
            return "no seat is taken";
        case Refusal::moneyManagerOpen:
            return "the money manager is open";
        case Refusal::betLessonPending:
            return "the first lesson opens only the proposition bets";
        case Refusal::betsOnTable:
            return "the table changes only while no bet is down";
        case Refusal::notOnThisTable:
            return "this table has no such choice";
    }
    // Reached only for a value outside the listed enumerators, such as one cast from a stray
    // integer, and it yields the same empty text as none.
    return "";
}

}  // namespace rollwell
