#pragma once

#include <array>
#include <optional>

#include "bets/bet_panel_state.h"
#include "bets/human_placement.h"
#include "engine/bet_catalogue.h"
#include "engine/money.h"
#include "engine/table_rules.h"

namespace rollwell {

struct TableState;

// The strategy's hand on the human's bet panels: a bet of any kind put down
// or taken back through the panels' own rules, so its amount is rounded,
// its commission set and a lay's stake sized as when the player bets.
//
// Every kind's amounts are steps, smallest first: whole dollars on the amount
// panel, a lay's win on the lay panel, and for odds the game odds, whose
// amount the odds panels size from the line bet.
class PanelBets {
public:
    struct Steps {
        int least = 0;
        int most = 0;
    };

    // `odds`: the game odds, the table's largest at most.
    PanelBets(TableState& table, OddsMultiple odds);

    static Steps stepsOf(BetKind kind);
    // The step of a stake of `dollars` (a lay's win), within the panel's
    // steps; odds are always at the game odds.
    int stepOf(BetKind kind, int dollars) const;
    // The slot a bet of the kind stands in: the come box for a pass or come
    // bet, the don't pass or don't come bar for a don't bet.
    static int slotOf(BetKind kind) { return factsOf(kind).slot; }
    // Whether a bet of the kind can go down now: odds need a point and a
    // line bet on their number, a pass or don't pass bet the come-out, a come
    // or don't come bet a point.
    bool open(BetKind kind) const;

    // Puts the bet down at the step, replacing what its slot held.
    void put(BetKind kind, int step);
    // The panel's "No Bet": the bet and its commission due go.
    void takeBack(BetKind kind);
    // The money the bet in the slot holds back: its stake and the commission it owes.
    Money heldIn(int slot) const;

private:
    void putOdds(const BetKindFacts& f, int step);

    // An amount bet is checked against the panel's rules once for each
    // amount, then put down as checked: most rolls put the same bets down.
    struct Checked {
        int dollars = 0;
        std::optional<CheckedBet> bet;
    };

    TableState& table_;
    BetPanelState panel_;
    std::array<Checked, betKindCount> checked_{};
};

}  // namespace rollwell
