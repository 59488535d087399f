#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "bets/bet_panel_state.h"
#include "bets/human_placement.h"
#include "engine/bet_catalogue.h"
#include "engine/table_state.h"


namespace rollwell::sim {

// The simulated human keeps one bet of every kind up, placing each again
// through the panels' rules whenever it was decided or is gone.
class HumanBettor {
public:
    // The bets of a fixed slot are checked against the rules once, here; the
    // bettor places them on this table only.
    explicit HumanBettor(TableState& table);

    void placeMissingBets(TableState& table);

    // Each kind's part of placeMissingBets, for a table that keeps only some
    // kinds up (the exact edges). Each acts for the table's human seat.
    void putBackComeBox(TableState& table);
    void putBackBar(TableState& table); // the don't pass bar on a come-out roll, else don't come
    // Odds go behind a line bet on the number, only while a point is on.
    void putBackRightOdds(TableState& table, int i) {
        if (!table.comeOut && table.human().travelled[travelledPass(i)] > Money{} &&
            table.human().bets[slot::rightOdds + i].isZero())
            placeOdds(table, i, true);
    }
    // The lay odds panel sizes the win of every row first, once a roll.
    void sizeLayOdds(TableState& table);
    void putBackLayOdds(TableState& table, int i) {
        if (!table.comeOut && table.human().travelled[travelledDont(i)] > Money{} &&
            table.human().bets[slot::freeOddsOnNo + i].isZero())
            placeOdds(table, i, false);
    }
    void putBackPlace(TableState& table, int i);
    void putBackBuy(TableState& table, int i);
    void putBackLay(TableState& table, int i);
    void putBackProposition(TableState& table, int row); // rows as the proposition panel's
    void putBackBigSixEight(TableState& table, int row);
    void putBackField(TableState& table);
    // The one of the above that puts back a bet of this kind (the lay odds
    // sized first).
    void putBack(TableState& table, BetKind kind);

private:
    std::optional<CheckedBet> check(TableState& table, Family family, int row, std::int64_t dollars);
    void placeAmount(TableState& table, Family family, int row, int slot, int dollars);
    void placeOdds(TableState& table, int i, bool rightWay);

    BetPanelState panel_;
    std::optional<CheckedBet> comeBox_;
    std::array<std::optional<CheckedBet>, 6> place_;
    std::array<std::optional<CheckedBet>, 6> buy_;
    std::array<std::optional<CheckedBet>, 11> propositions_;
    std::array<std::optional<CheckedBet>, 2> bigSixEight_;
    std::optional<CheckedBet> field_;
};

}  // namespace rollwell::sim
