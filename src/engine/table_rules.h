#pragma once

#include <cstdint>
#include <initializer_list>

namespace rollwell {

// A set of dice totals, one bit a total.
using Totals = std::uint16_t;
constexpr Totals totals(std::initializer_list<int> list) {
    Totals bits = 0;
    for (int t : list) bits = static_cast<Totals>(bits | 1u << t);
    return bits;
}
constexpr bool holds(Totals set, int total) { return (set >> total & 1) != 0; }

// When a buy or lay bet's commission is charged.
enum class CommissionTime : std::uint8_t {
    firstRollWorking, // on the first roll the bet works, whatever that roll does
    onWin,            // only when the bet wins
};

// Every choice in which craps tables differ, as one table plays it. The
// settlement and placement read the table's record (TableState::rules).
struct TableRules {
    // A come bet on a number through a come-out 7: lost, or left standing.
    bool comeBetsOnNumbersLoseOnComeOutSeven = false;
    // A don't bet in the bar: the totals it wins and loses on; on the others
    // (here 11 and 12) it stands, and a box number takes it behind the number.
    Totals dontBarWinsOn = totals({2, 3});
    Totals dontBarLosesOn = totals({7});

    // What wins on a come-out roll; a bet off on the come-out stands through it.
    bool placeBetsWorkOnComeOut = false;
    bool buyBetsWorkOnComeOut = true;
    bool oddsWorkOnComeOut = false;
    bool hardwaysWorkOnComeOut = true;

    // Hardways and big 6 and 8: decided by the next roll, or standing until
    // they win or lose (a hard way loses to its easy way and to 7, big 6 and
    // 8 to 7).
    bool hardwaysOneRoll = true;
    bool bigSixEightOneRoll = true;

    // A place or buy bet that wins stays up for the next roll, or comes down.
    bool placeBetsStayUpAfterWin = false;
    bool buyBetsStayUpAfterWin = false;

    // The largest game odds, as times the line bet, for the odds behind a
    // line bet and for the odds laid behind a don't bet.
    int largestOddsMultiple = 2;
    int largestLayOddsMultiple = 2;

    // The commission: per cent of a buy bet's stake and of a lay bet's win.
    int commissionPercent = 5;
    CommissionTime commissionTime = CommissionTime::firstRollWorking;

    // The field pays the stake this many times on 2 and on 12, once on its
    // other totals.
    int fieldTimesOnTwo = 2;
    int fieldTimesOnTwelve = 2;

    friend bool operator==(const TableRules&, const TableRules&) = default;
};

// This game's table, as the game has always played it.
constexpr TableRules rollwellTable() { return {}; }

}  // namespace rollwell
