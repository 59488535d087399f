#pragma once

#include "bets/bet_panel_state.h"

namespace rollwell {
struct TableState;
}

namespace rollwell::sim {

// The simulated human keeps one bet of every kind up, placing each again
// through the panels' rules whenever it was decided or is gone.
class HumanBettor {
public:
    void placeMissingBets(TableState& table);

private:
    void placeAmount(TableState& table, int family, int row, int slot, int dollars);
    BetPanelState panel_;
};

}  // namespace rollwell::sim
