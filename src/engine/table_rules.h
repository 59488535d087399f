#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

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

// The largest odds behind a line bet, as times the line bet: the same on
// every number, or 3-4-5x (3 times on 4 and 10, 4 on 5 and 9, 5 on 6 and 8,
// which always wins 6 times the line bet). In order, smallest first.
enum class OddsMultiple : std::uint8_t { x1, x2, x345, x5, x10 };
inline constexpr std::array<OddsMultiple, 5> everyOddsMultiple{OddsMultiple::x1, OddsMultiple::x2, OddsMultiple::x345,
                                                               OddsMultiple::x5, OddsMultiple::x10};

// Times the line bet the odds behind it may be on number index i (4, 5, 6, 8, 9, 10).
constexpr int oddsTimes(OddsMultiple m, int i) {
    switch (m) {
        case OddsMultiple::x1: return 1;
        case OddsMultiple::x2: return 2;
        case OddsMultiple::x345: return i == 0 || i == 5 ? 3 : i == 1 || i == 4 ? 4 : 5;
        case OddsMultiple::x5: return 5;
        case OddsMultiple::x10: return 10;
    }
    return 1;
}
// Times the don't bet the laid odds may win: what the right odds win on
// 3-4-5x, the multiple itself otherwise.
constexpr int layOddsWinTimes(OddsMultiple m) { return m == OddsMultiple::x345 ? 6 : oddsTimes(m, 0); }
// The game's text of a multiple ("3-4-5x") and the tools' word ("345x").
constexpr std::string_view oddsMultipleText(OddsMultiple m) {
    constexpr std::array<std::string_view, 5> texts{"1x", "2x", "3-4-5x", "5x", "10x"};
    return texts[static_cast<std::size_t>(m)];
}
constexpr std::string_view oddsMultipleWord(OddsMultiple m) {
    constexpr std::array<std::string_view, 5> words{"1x", "2x", "345x", "5x", "10x"};
    return words[static_cast<std::size_t>(m)];
}

// Which table a set of rules is: this game's own, or a Las Vegas casino's.
enum class TableKind : std::uint8_t { rollwell, casino };
constexpr std::string_view tableTitle(TableKind kind) {
    return kind == TableKind::casino ? "Casino table" : "Rollwell table";
}

// Every choice in which craps tables differ, as one table plays it. The
// settlement and placement read the table's record (TableState::rules).
struct TableRules {
    TableKind kind = TableKind::rollwell;

    // A come bet on a number through a come-out 7: lost, or left standing.
    bool comeBetsOnNumbersLoseOnComeOutSeven = false;
    // A don't bet in the bar: the totals it wins and loses on; on the others
    // (here 11 and 12) it stands, and a box number takes it behind the number.
    Totals dontBarWinsOn = totals({2, 3});
    Totals dontBarLosesOn = totals({7});
    // Totals on which a don't bet in the bar pushes: its stake is returned
    // as a decision and the bet stands in the bar again.
    Totals dontBarPushesOn = 0;

    // What wins on a come-out roll; a bet off on the come-out stands through it.
    bool placeBetsWorkOnComeOut = false;
    bool buyBetsWorkOnComeOut = true;
    bool oddsWorkOnComeOut = false;
    bool hardwaysWorkOnComeOut = true;
    bool layBetsWorkOnComeOut = false;
    bool layOddsWorkOnComeOut = false;
    // Whether the player may turn on for the come-out the bets the table
    // takes off on it (place, buy, hard ways: BetKindFacts::workingSwitch).
    bool comeOutWorkingSwitch = false;
    // Odds off on a come-out roll go back to the player when their line bet
    // is decided on it, or stand on as they are.
    bool offOddsReturnWithLineBet = false;

    // Hardways and big 6 and 8: decided by the next roll, or standing until
    // they win or lose (a hard way loses to its easy way and to 7, big 6 and
    // 8 to 7).
    bool hardwaysOneRoll = true;
    bool bigSixEightOneRoll = true;

    // A place or buy bet that wins stays up for the next roll, or comes down.
    bool placeBetsStayUpAfterWin = false;
    bool buyBetsStayUpAfterWin = false;

    // The largest game odds the player may choose (the odds behind a line
    // bet and the odds laid behind a don't bet are sized by the choice).
    OddsMultiple largestOdds = OddsMultiple::x2;
    // Odds laid for a win: this game's table raises the stake to the right
    // odds' chip multiple (5 on 6 and 8, 2 on 5 and 9), which the don't
    // player pays for; a casino takes the stake at true odds.
    bool layOddsStakeRaised = true;

    // The commission: per cent of a buy bet's stake and of a lay bet's win,
    // and the least charged, in dollars. Charged on every win where it is
    // taken from wins only.
    int commissionPercent = 5;
    CommissionTime commissionTime = CommissionTime::firstRollWorking;
    int minimumCommission = 0;

    // The field pays the stake this many times on 2 and on 12, once on its
    // other totals.
    int fieldTimesOnTwo = 2;
    int fieldTimesOnTwelve = 2;

    friend bool operator==(const TableRules&, const TableRules&) = default;
};

// This game's table, as the game has always played it.
constexpr TableRules rollwellTable() { return {}; }

// A Las Vegas casino's table, whose players may take up to 10x odds (3-4-5x
// being the usual choice).
constexpr TableRules casinoTable() {
    TableRules r;
    r.kind = TableKind::casino;
    r.comeBetsOnNumbersLoseOnComeOutSeven = true;
    r.dontBarLosesOn = totals({7, 11});
    r.dontBarPushesOn = totals({12});
    r.buyBetsWorkOnComeOut = false;
    r.hardwaysWorkOnComeOut = false;
    r.layBetsWorkOnComeOut = true;
    r.layOddsWorkOnComeOut = true;
    r.comeOutWorkingSwitch = true;
    r.offOddsReturnWithLineBet = true;
    r.hardwaysOneRoll = false;
    r.bigSixEightOneRoll = false;
    r.placeBetsStayUpAfterWin = true;
    r.buyBetsStayUpAfterWin = true;
    r.largestOdds = OddsMultiple::x10;
    r.layOddsStakeRaised = false;
    r.commissionTime = CommissionTime::onWin;
    r.minimumCommission = 1;
    r.fieldTimesOnTwelve = 3;
    return r;
}

constexpr TableRules tableRulesOf(TableKind kind) { return kind == TableKind::casino ? casinoTable() : rollwellTable(); }

}  // namespace rollwell
