#pragma once

#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"

namespace rollwell {

// What the bet menu does before a panel is used: the family's category panel
// opens, right-way families with right-way bets selected, the don't side
// with wrong-way bets; the centre belongs to both.
inline void openCategory(BetPanelState& panel, Family f) {
    panel.openFamily = f;
    if (f <= Family::buy) panel.rightWay = true;
    if (f >= Family::dontPassCome) panel.rightWay = false;
}

}  // namespace rollwell
