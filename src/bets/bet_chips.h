#pragma once

#include <array>

#include "engine/bet_family.h"
#include "engine/table_layout.h"
#include "engine/table_state.h"

namespace rollwell {

// A place on the seat's number row: `step` pixels apart by row, `dy` off the row.
Point numberRowPlace(int seat, int row, int step, int dy);
// Where an odds chip stands when its number is the point: beside the pass
// line chip, away from the middle of the table.
Point besidePassLine(int seat);

// Draws the chip of a seat's bet at its family's place on the layout.
void drawBetChip(TableState& state, int seat, Family family, int row);
// The human's chips, by chip id, whose bets stand off the next roll
// (betOffNextRoll): the table shows an OFF button on each.
std::array<bool, chipCount> humanChipsOff(const TableState& state);

// drawBetChip on a table that keeps its pictures. Inline, as every bet put
// down comes here and the simulator's table keeps none.
inline void showBetChip(TableState& state, int seat, Family family, int row) {
    if (state.layout.keepsPictures()) drawBetChip(state, seat, family, row);
}

}  // namespace rollwell
