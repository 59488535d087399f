#pragma once

#include "base/task.h"

namespace rollwell {

struct TableState;
struct MoneyManager;
class RollHistory;
class RandomSource;
struct GameRooms;

// The process-wide records a new game starts over.
struct GameRecords {
    TableState& table;
    MoneyManager& money;
    RollHistory& history;
    RandomSource& random;
};

// A new game with the game's bankroll: the point, the chips, the human's
// panel texts and every seat's bets and results are cleared, and a new
// shooter is drawn. The roll history is kept only when `keepHistory` is set.
// Unless the game-result window led here, the dealer offers the bankroll
// again and the new game goes on at the panel's OK (`askForBankroll`).
Task<> startNewGame(GameRecords game);

// The game-result window closes: after a game end the table moves to the next room.
void closeGameResult(MoneyManager& money, GameRooms& rooms);
// The game-result window's OK: the session is counted, the window closes and
// a new game starts at once with the same bankroll, keeping the roll history
// (no question is asked, so it is over when this returns). False, doing
// nothing, when no game result is shown.
bool pressGameResultOk(const GameRecords& game, GameRooms& rooms);

// The money side of the reset command: the purse and the session counters
// start over and the history is cleared; then a new game asks for its bankroll.
Task<> resetMoneyEffects(GameRecords game);

}  // namespace rollwell
