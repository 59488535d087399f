#include "bets/bet_switches.h"

#include "engine/table_state.h"

namespace rollwell {

namespace {
// The check box writes "Off"; the roll itself writes "Place Bets Are OFF".
constexpr const char* placeOffChecked = "Place Bets Are Off";
}  // namespace

void setPlaceBetsOff(TableState& state, bool off) {
    state.placeBetsOff = off;
    state.statusLines[0] = off ? placeOffChecked : statusText::placeOn;
}

void setOddsOffThisRoll(TableState& state, bool off) {
    state.oddsOffThisRoll = off;
    state.statusLines[1] = off ? statusText::oddsOff : statusText::oddsOn;
}

void setNoBetsWorkOnComeOut(TableState& state, bool work) {
    state.noBetsWorkOnComeOut = work;
    state.statusLines[2] = work ? statusText::noBetsPlay : statusText::noBetsIdle;
}

bool setBetsWorkOnComeOut(TableState& state, bool work) {
    if (!state.rules.comeOutWorkingSwitch) return false;
    state.betsWorkOnComeOut = work;
    describePlaceBetsForNextRoll(state);
    return true;
}

bool betOffNextRoll(const TableState& state, BetKind kind) {
    const BetKindFacts& f = factsOf(kind);
    // The group switches are checked before the come-out rule, so a place, buy or right odds bet
    // whose box is checked is off even where it would otherwise work, and a lay bet with the
    // no-bets box checked is on whatever the roll.
    if (f.family == Family::place && state.placeBetsOff) return true;
    if (f.family == Family::buy && state.buyBetsOff) return true;
    if (f.family == Family::rightOdds && state.oddsOffThisRoll) return true;
    if (f.family == Family::layNo && state.noBetsWorkOnComeOut) return false;
    return !f.worksOn(state.rules, state.comeOut, state.betsWorkOnComeOut);
}

void setBuyBetsOff(TableState& state, bool off) {
    state.buyBetsOff = off;
    state.statusLines[3] = off ? statusText::buyOff : statusText::buyOn;
}

}  // namespace rollwell
