/*
 * Sets up a one-table game for the simulator and plays it one roll at a time.
 */
#include "sim/simulated_game.h"

#include <algorithm>

#include "engine/roll_call.h"
#include "engine/roll_cycle.h"

namespace rollwell::sim {

namespace {
// seated runs inside the initialiser list, so the table is set up, given its rules and has seat 0
// taken before ledger_ is built from it. This needs table_ and random_ declared before ledger_.
TableState& seated(TableState& table, SeededRandom& random, const TableRules& rules) {
    initTableState(table, random);
    table.rules = rules;
    takeSeat(table, 0);
    return table;
}
}  // namespace

SimulatedGame::SimulatedGame(std::uint64_t seed, const TableRules& rules, OddsMultiple odds)
    : table_(std::make_unique<TableState>()), random_(seed), ledger_(seated(*table_, random_, rules)),
      human_(*table_) {
    table_->listeners.add(ledger_);
    // A request above the table's largest odds is lowered to that largest.
    human_.useGameOdds(std::min(odds, rules.largestOdds));
}

void SimulatedGame::leaveUnread() {
    table_->layout.stopKeepingPictures();
    table_->keepsResultLines = false;
    table_->countsComputersMoney = false;
}

void SimulatedGame::playRoll() {
    TableState& table = *table_;
    // The human's bets go down before the roll begins and the computers' after it. The ledger
    // records the line bets before the throw and their movement after settlement, so these steps
    // keep this order.
    human_.placeMissingBets(table);
    beginRoll(table);
    placeComputerBets(table, computers_, random_);
    ledger_.noteLineBetsBeforeThrow();
    const int die1 = random_.pickRandom(6);
    const int die2 = random_.pickRandom(6);
    throwDice(table, die1, die2);
    diceCameToRest(table);
    settleRoll(table);
    ledger_.noteLineBetTravel();
    callTheRoll(table);
    finishRoll(table);
}

}  // namespace rollwell::sim
