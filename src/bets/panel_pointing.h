#pragma once

#include "bets/bet_info.h"
#include "engine/bet_family.h"

namespace rollwell {

struct BetPanelState;
struct TableState;

// The proposition panel's row of the horn, whose note shows while it is pointed at.
inline constexpr int hornRow = 3;

// What pointing at a category panel's row shows.
struct PointedRow {
    bool showsInfo = false;  // the information line takes `info`
    BetInfo info;
    bool hornNote = false;   // the horn's note shows (proposition panel only)
};

// The pointer over `row` of the family's panel: the row being bet follows
// it (big 6/8 and the amount panels set `openRow`, the odds and lay panels
// `oddsRow`, the place-the-no panel only `oddsRow`). The line and field
// captions only light up. The information is of this table's rules.
PointedRow pointAtPanelRow(const TableState& table, BetPanelState& panels, Family family, int row);

}  // namespace rollwell
