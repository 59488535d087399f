/*
 * Writes the money texts the panels show: the signed overall result with the goal label colours,
 * the human's statistics cells and purse, and the session counters. showSettledMoney runs the
 * first two only when the settled seat is the displayed seat, and the purse then takes the human's
 * roll result.
 */
#include "money/money_status.h"

#include <string>

#include "engine/table_state.h"
#include "money/money_manager.h"

namespace rollwell {

void showMoneyStatus(MoneyManager& money, const TableState& state) {
    // Nothing shows a result until a seat is taken.
    const Money result = isSeatIndex(state.displaySeat) ? state.seat(state.displaySeat).overallResult : Money{};
    // The amount is printed without its sign and the sign text is chosen separately, so -$25 shows
    // as "- $ 25.00". The ".00" is a fixed suffix, not derived from the amount.
    const Money size = result < Money{} ? -result : result;
    MoneyLabels& labels = money.labels;
    const char* sign = result > Money{} ? "+ $ " : result < Money{} ? "- $ " : "$ ";
    labels.gameResult = sign + size.plainText() + ".00";
    labels.winGoalColour = result > Money{} ? labelColour::green : labelColour::silver;
    labels.lossLimitColour = result < Money{} ? labelColour::green : labelColour::silver;
    // Keeps what was just shown; showGameResult later reads it for the window's amount and to
    // choose the won or lost texts.
    money.gameResult = result;
}

void updatePurse(MoneyManager& money, TableState& state) {
    const SeatRecord& human = state.human();
    state.cells.statsInfo[4].setDollars(human.bankroll);
    state.cells.statsInfo[5].setDollars(human.overallResult);
    state.cells.statsInfo[6].setDollars(human.rollResult);
    // The roll result is added on every call, so calling this twice for one roll counts that roll
    // twice.
    money.purse += human.rollResult;
    showPurse(money);
}

void showSettledMoney(MoneyManager& money, TableState& state, int seat) {
    if (seat != state.displaySeat) return;
    showMoneyStatus(money, state);
    updatePurse(money, state);
}

void showPurse(MoneyManager& money) { money.labels.purse = "Your Purse " + money.purse.dollarText(); }

void showSessionCounts(MoneyManager& money, const TableState& state) {
    money.labels.session = "Session " + std::to_string(state.sessionNumber);
    money.labels.won = "Won  " + std::to_string(state.sessionsWon);
    money.labels.lost = "Lost " + std::to_string(state.sessionsLost);
}

}  // namespace rollwell
