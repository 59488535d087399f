#pragma once

namespace rollwell {

struct TableState;

// A seat's bet whose amount is already in `betAmount`: applies the family's
// amount rule (place rounding, buy commission, lay stake) and shows its chip.
// The computer players bet this way; an unknown family does nothing.
void placeSeatBet(TableState& state, int seat, int family, int row);

}  // namespace rollwell
