/*
 * Starts games over. startNewGame resets the counters, the point, the chips and the human's cells
 * and fixes the game's bankroll. Unless the result window is loaded, it then waits for the player
 * to confirm a bankroll before the table is set up again. pressGameResultOk is the path from the
 * result window: it counts the session, moves to the next room and starts the flow with the
 * history kept. resetMoneyEffects clears the purse, the history and the session counts, then
 * awaits the same startNewGame.
 */
#include "money/new_game.h"

#include <string>

#include "base/character_voices.h"
#include "engine/table_state.h"
#include "history/roll_history.h"
#include "money/bankroll_chooser.h"
#include "money/bankroll_panel.h"
#include "money/money_manager.h"
#include "money/money_status.h"
#include "money/room_rotation.h"

namespace rollwell {

namespace {

void clearPointState(TableState& state) {
    startComeOut(state);
    state.point = 0;
    state.layout.puck = Puck{};
}

Task<> offerBankrollAgain(MoneyManager& money, const TableState& state) {
    const Money bankroll = state.human().bankroll;
    money.labels.chooserText = offeredBankrollText(bankroll);
    dealerSays(money.speech(), "Your bankroll has been reset to " + numberText(bankroll) +
                                   " dollars.  \\pau=600\\Select a different value if desired.");
    co_await money.events().askForBankroll();
}

}  // namespace

Task<> startNewGame(GameRecords game) {
    TableState& state = game.table;
    MoneyManager& money = game.money;
    MoneyListener& events = money.events();

    state.rollsSinceLastPoint = 0;
    state.rollsThisPlayer = 0;
    if (!state.keepHistory) state.rollNumber = 0;
    money.bankrollConfirmed = false;
    // The bankroll goes back to the game's bankroll before fixGameBankroll runs and before
    // offerBankrollAgain reads it.
    state.human().bankroll = state.human().sessionBankroll;

    clearPointState(state);
    describePlaceBetsForNextRoll(state);
    state.layout.hideAllChips();
    // Every panel text of the human goes, the commission cells too: an unpaid
    // commission left behind would be charged for a bet that is gone.
    state.cells = HumanCells{};
    money.labels.gameResult.clear();
    events.tableCleared();

    fixGameBankroll(money, state);
    // resultWindowLoaded is cleared only after this test, because it is what tells a start from
    // the result window apart from a first start or a reset.
    if (!money.resultWindowLoaded) co_await offerBankrollAgain(money, state);

    money.resultWindowLoaded = false;
    events.newGameReady();
    money.labels.winGoalColour = labelColour::green;
    money.labels.lossLimitColour = labelColour::green;
    if (!state.keepHistory) clearHistory(game.history, state);
    initTableState(state, game.random);
    dealerSays(money.speech(), "Place your bets, \\pau=500\\ then click the Roll Dice button.");
}

void closeGameResult(MoneyManager& money, GameRooms& rooms) {
    money.events().gameResultClosed();
    moveToNextRoom(money, rooms);
}

bool pressGameResultOk(const GameRecords& game, GameRooms& rooms) {
    // Guards against a second OK: once the new game has cleared resultWindowLoaded, later presses
    // return false.
    if (!game.money.resultWindowLoaded) return false;
    TableState& state = game.table;
    state.sessionNumber += 1;
    closeGameResult(game.money, rooms);
    showSessionCounts(game.money, state);
    // Set before the new game starts, because startNewGame reads keepHistory to decide whether to
    // keep the roll number and the history.
    state.keepHistory = true;
    startFlow(startNewGame(game));
    state.layout.hideMarkers();
    return true;
}

Task<> resetMoneyEffects(GameRecords game) {
    TableState& state = game.table;
    MoneyManager& money = game.money;
    state.human().bankroll = state.human().sessionBankroll;
    money.purse = Money{};
    money.purseWasReset = true;
    showPurse(money);
    clearHistory(game.history, state);
    // The win and loss piles of the rolls before belong to the game just wiped out.
    state.layout.hideMarkers();
    // Shown as they now are while the bankroll is asked for.
    state.sessionNumber = 1;
    state.sessionsWon = 0;
    state.sessionsLost = 0;
    showSessionCounts(money, state);
    co_await startNewGame(game);
}

}  // namespace rollwell
