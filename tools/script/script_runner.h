#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "bets/bet_panel_state.h"
#include "engine/random_source.h"
#include "engine/table_state.h"
#include "history/roll_history.h"
#include "money/money_manager.h"
#include "money/roll_recorder.h"
#include "money/room_rotation.h"
#include "players/computer_betting.h"
#include "script/script_commands.h"
#include "script/script_window.h"

namespace rollwell {

// Drives the table's rules from text commands, one per line.
class ScriptRunner {
public:
    explicit ScriptRunner(std::ostream& out);

    // Runs one line; comments and blank lines do nothing. Throws ScriptError.
    void runLine(const std::string& line);
    TableState& table() { return *state_; }

private:
    SeededRandom random_;
    ScriptWindow window_;
    std::unique_ptr<TableState> state_;
    BetPanelState panel_;
    BetMenu menu_;
    MoneyManager money_;
    RollHistory history_;
    RollRecorder recorder_;
    GameRooms rooms_;
    ComputerBetting computers_;
    ScriptContext context_;
};

}  // namespace rollwell
