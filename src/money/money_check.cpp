/*
 * Decides whether the human's overall result ends the game and, if it does, marks the met goal and
 * opens the game result. judgeGame and endGameOn are separate so that the caller can let the
 * dealer call the roll between them, and checkMoneyManager runs both back to back.
 * setSkipMoneyManager turns the check off or on, announces the change and stores it when a
 * settings store is attached.
 */
#include "money/money_check.h"

#include "base/character_voices.h"
#include "engine/table_state.h"
#include "money/game_result.h"
#include "money/money_manager.h"
#include "settings/setting_values.h"

namespace rollwell {

GameVerdict moneyManagerVerdict(const MoneyManager& money, const TableState& state) {
    if (money.skipMoneyManager) return GameVerdict::playOn;
    const Money result = state.human().overallResult;
    if (result > Money{} && result >= money.winGoalAmount) return GameVerdict::won;
    // Negating turns the loss into a size to compare with the limit: a result of -$75 meets a $75
    // limit.
    if (result < Money{} && -result >= money.lossLimitAmount) return GameVerdict::lost;
    return GameVerdict::playOn;
}

GameVerdict judgeGame(MoneyManager& money, const TableState& state) {
    const GameVerdict verdict = moneyManagerVerdict(money, state);
    if (verdict == GameVerdict::won) money.labels.winGoalColour = labelColour::blue;
    if (verdict == GameVerdict::lost) money.labels.lossLimitColour = labelColour::red;
    return verdict;
}

void endGameOn(GameVerdict verdict, MoneyManager& money, TableState& state) {
    if (verdict != GameVerdict::playOn) showGameResult(money, state, verdict == GameVerdict::won);
}

GameVerdict checkMoneyManager(MoneyManager& money, TableState& state) {
    const GameVerdict verdict = judgeGame(money, state);
    endGameOn(verdict, money, state);
    return verdict;
}

void setSkipMoneyManager(MoneyManager& money, bool skip) {
    money.skipMoneyManager = skip;
    dealerSays(money.speech(), skip ? "The Money Manager will not activate. " : "The Money Manager will activate.");
    if (money.settings) writeSwitch(*money.settings, setting::skipMoneyManager, skip);
}

}  // namespace rollwell
