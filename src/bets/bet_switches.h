#pragma once

namespace rollwell {

struct TableState;

// The four check boxes that switch groups of the human's bets off, each with
// its status line. They keep no bet from a seven-out.
void setPlaceBetsOff(TableState& state, bool off);
void setOddsOffThisRoll(TableState& state, bool off);  // back on after the next settlement
void setNoBetsWorkOnComeOut(TableState& state, bool work);
void setBuyBetsOff(TableState& state, bool off);

}  // namespace rollwell
