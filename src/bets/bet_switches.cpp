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

void setBuyBetsOff(TableState& state, bool off) {
    state.buyBetsOff = off;
    state.statusLines[3] = off ? statusText::buyOff : statusText::buyOn;
}

}  // namespace rollwell
