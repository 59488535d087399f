#pragma once

#include <array>

#include "engine/bet_slots.h"
#include "engine/money.h"

namespace rollwell {

// Roll-index rows 0..1000. A shooter who keeps rolling without a decision
// keeps counting, but the row is held at the last one (see rollRow).
constexpr int maxRollIndex = 1000;
constexpr int rollRow(int rollIndex) { return rollIndex > maxRollIndex ? maxRollIndex : rollIndex; }

// What a seat won and lost on one roll row; a sweep reads both together.
struct RowBooking {
    Money won;
    Money lost;
};

// One seat's bets and money: the only record of them.
struct SeatRecord {
    std::array<Money, slotCount> bets{};           // by slot
    std::array<Money, travelledCount> travelled{}; // line bets on the numbers: travelledPass, travelledDont
    std::array<Money, 6> computerBuyCommission{};  // a computer seat's, by number index, due until charged
    Money buyCommission;                           // charged this roll
    Money commissionThisRoll;
    Money wonThisRoll;
    Money lostThisRoll;
    Money rollResult;
    Money overallResult;
    Money previousOverall;
    int bigLosses = 0;
    Money moneyOnTable;
    Money dontComePlaced; // the don't come bet put down this roll
    Money bankroll;
    Money sessionBankroll;

    // The rows booked into since the seat's rows were last swept; a sweep
    // need not visit the others.
    struct BookedRows {
        int first = maxRollIndex + 1; // first > last: none
        int last = 0;
    };
    BookedRows booked;
    std::array<RowBooking, maxRollIndex + 1> rows{};

    // A row's booking, noted as booked into.
    RowBooking& bookRow(int row) {
        if (row < booked.first) booked.first = row;
        if (row > booked.last) booked.last = row;
        return rows[static_cast<std::size_t>(row)];
    }
};

}  // namespace rollwell
