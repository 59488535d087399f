#pragma once

#include "engine/bet_catalogue.h"

namespace rollwell {

struct TableState;

// The four check boxes that switch groups of the human's bets off, each with
// its status line. They keep no bet from a seven-out.
void setPlaceBetsOff(TableState& state, bool off);
void setOddsOffThisRoll(TableState& state, bool off);  // back on after the next settlement
void setNoBetsWorkOnComeOut(TableState& state, bool work);
void setBuyBetsOff(TableState& state, bool off);
// The working switch: the place, buy and hard way bets the table takes off
// on the come-out work on it. False, and nothing changes, on a table that
// has no such switch.
bool setBetsWorkOnComeOut(TableState& state, bool work);
// Whether a bet of the kind stands off the next roll (a come-out roll it
// does not work on, or its group switched off): its chip says OFF.
bool betOffNextRoll(const TableState& state, BetKind kind);

}  // namespace rollwell
