#pragma once

#include "engine/table_layout.h"

namespace rollwell {

struct TableState;

// A place on the seat's number row: `step` pixels apart by row, `dy` off the row.
Point numberRowPlace(int seat, int row, int step, int dy);
// Where an odds chip stands when its number is the point: beside the pass
// line chip, away from the middle of the table.
Point besidePassLine(int seat);

// Shows the chip of a seat's bet at its family's place on the layout.
void showBetChip(TableState& state, int seat, int family, int row);

}  // namespace rollwell
