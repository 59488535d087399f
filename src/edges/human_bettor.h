#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "bets/bet_panel_state.h"
#include "bets/human_placement.h"
#include "engine/bet_catalogue.h"
#include "engine/table_state.h"


namespace rollwell {

// The simulated human keeps one bet of every kind of the catalogue up,
// placing each again through the panels' rules whenever it was decided or
// is gone.
class HumanBettor {
public:
    // The bets put down from the amount panels are checked against the
    // rules once, here; the bettor places them on this table only.
    explicit HumanBettor(TableState& table);

    void placeMissingBets(TableState& table);
    // The odds are this many times the line bet, as far as the rules allow (1x at first).
    void useGameOdds(OddsMultiple multiple) { panel_.oddsMultiple = multiple; }

    // Each kind's part of placeMissingBets, for a table that keeps only some
    // kinds up (the exact edges). Each acts for the table's human seat.
    void putBackComeBox(TableState& table);
    void putBackBar(TableState& table); // the don't pass bar on a come-out roll, else don't come
    // The one that puts back a bet of this kind (the lay odds sized first).
    void putBack(TableState& table, BetKind kind);

private:
    // What putting a kind back needs of its row, read once from the catalogue.
    struct PutBack {
        BetKind kind;
        Family family;
        int row;
        int slot;
    };
    // Odds go behind a line bet on the number, only while a point is on.
    void putBackOdds(TableState& table, const PutBack& odds, bool rightWay);
    // The lay odds panel sizes the win of every row first, once a roll.
    void sizeLayOdds(TableState& table);
    void putBackLay(TableState& table, const PutBack& lay);
    void putBackChecked(TableState& table, BetKind kind);
    std::optional<CheckedBet> check(TableState& table, Family family, int row, std::int64_t dollars);
    void placeAmount(TableState& table, Family family, int row, int slot, int dollars);

    BetPanelState panel_;
    std::array<PutBack, betKindCount> putBacks_{};                // by kind
    std::array<std::optional<CheckedBet>, betKindCount> checked_; // by kind
    // What every roll puts back, grouped by the panel it goes through.
    std::vector<const CheckedBet*> amountBets_; // one a slot
    std::vector<PutBack> odds_;
    std::vector<PutBack> layOdds_;
    std::vector<PutBack> lays_;
};

}  // namespace rollwell
