#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "bets/bet_menu.h"
#include "bets/bet_panel_state.h"
#include "bets/refusal.h"
#include "engine/random_source.h"
#include "engine/table_state.h"
#include "history/roll_history.h"
#include "money/money_manager.h"
#include "money/new_game.h"
#include "money/room_rotation.h"
#include "players/computer_betting.h"
#include "script/script_words.h"

namespace rollwell {

// What the commands act on: the game's records, the human's bet panels and the output.
struct ScriptContext {
    std::ostream& out;
    TableState& table;
    BetPanelState& panel;
    BetMenu& menu;
    MoneyManager& money;
    GameRecords game;
    GameRooms& rooms;
    SeededRandom& random;
    ComputerBetting& computers;
    bool computersOn = false;
    std::string line;           // the command being run, named when the rules refuse it
};

struct ScriptCommand {
    std::string_view name;
    void (*run)(ScriptContext& context, const Args& args);
};

// Seats, dice and what the table shows.
std::span<const ScriptCommand> tableCommands();
// The human's bets, made through the panels' rules.
std::span<const ScriptCommand> placementCommands();
// The bet menu's rows and its right-way / wrong-way switch.
std::span<const ScriptCommand> menuCommands();
// Game odds, switches, take-downs and "No Bet".
std::span<const ScriptCommand> switchCommands();
// The computer players, the random source and the money manager.
std::span<const ScriptCommand> gameCommands();

// Dice read from a file of recorded dice, rolled one by one.
std::span<const ScriptCommand> recordedDiceCommands();

// One whole roll of the given dice, printed as `roll D1 D2` prints it.
void playScriptRoll(ScriptContext& context, int die1, int die2);

// After each roll: the money manager's verdict and, when a goal or limit is
// met, the game result, its OK and the new game.
void reportMoneyManager(ScriptContext& context);

// A bet the rules turned away is told on standard output, not as an error.
inline void reportRefusal(ScriptContext& context, Refusal refusal) {
    if (refusal != Refusal::none) context.out << "refused: " << context.line << " (" << refusalText(refusal) << ")\n";
}

}  // namespace rollwell
