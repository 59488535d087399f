#pragma once

#include "engine/bet_family.h"

namespace rollwell {

struct TableState;

// A seat's bet whose amount is already in its record: applies the family's
// amount rule (place rounding, buy commission, lay stake) and shows its chip.
// The computer players bet this way; an unknown family does nothing.
void placeSeatBet(TableState& state, int seat, Family family, int row);

}  // namespace rollwell
