#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/bet_catalogue.h"
#include "engine/table_rules.h"

namespace rollwell {

// A player's way of betting, as a strategy file states it (strategy_file.h)
// and a strategy bettor plays it at a table (strategy_bettor.h). Amounts are
// in units of the strategy's base bet.

// When a bet rule puts its bet down, judged on the table before the roll.
struct BetWhen {
    enum class Phase : std::uint8_t { anyRoll, comeOut, pointOn };
    Phase phase = Phase::anyRoll;
    int point = 0;             // pointOn: 0 for any point, else only on this box number
    int fewestComeBets = 0;    // the seat's come bets standing on numbers, at least
    int mostComeBets = 6;      // and at most
};

// Some of the box numbers 4, 5, 6, 8, 9, 10 (by number index), less the
// point where the rule says so ("every number but the point").
struct NumberSet {
    std::array<bool, 6> numbers{};
    bool exceptPoint = false;
};

// What a bet rule does to its bet after the bet wins.
struct Press {
    enum class Way : std::uint8_t { none, addUnit, double_ };
    Way way = Way::none;
    int backToBaseAfterHits = 0; // 0: never goes back
};

// What a bet rule does to its bet after the bet loses.
struct Progression {
    enum class Way : std::uint8_t { none, martingale };
    Way way = Way::none;
    int capUnits = 0;            // the largest bet the progression reaches; 0 for no cap
};

// One bet the strategy keeps up while its `when` holds.
struct BetRule {
    // The kind of a single bet (pass, come, dontPass, dontCome, field, big6,
    // hard8, any7...), or the first kind of a number group (place4, buy4,
    // lay4, hard4) whose numbers `numbers` names.
    BetKind kind = BetKind::pass;
    bool numberGroup = false;
    NumberSet numbers;
    int units = 1;               // the stake; a lay bet's win
    BetWhen when;
    Press press;
    Progression progression;
    int takeDownAfterHits = 0;   // 0: stays up
    // Bets as the game's computer players do instead: one bet of $10 to $50
    // a roll, drawn at random (players/computer_betting); the rest of the
    // rule is not read.
    bool computerDraw = false;
    int line = 0;                // the strategy file's line, for messages
};

// When a session ends, besides running out of money.
struct StopRules {
    // As the money manager's: percent of the session's bankroll won or lost.
    std::optional<int> winGoalPercent;
    std::optional<int> lossLimitPercent;
    std::optional<long> rolls;
    std::optional<long> shooters;
};

struct Strategy {
    std::string name;
    TableKind table = TableKind::rollwell;
    OddsMultiple odds = OddsMultiple::x1; // the game odds, at most the table's largest
    int unitDollars = 5;                  // the base bet
    std::vector<BetRule> bets;
    // Odds behind every pass and come bet on a number, lay odds behind every
    // don't bet, at `odds`.
    bool takeOdds = false;
    bool layOdds = false;
    StopRules stop;
    // A bet more than the money left: bet what it can, or end the session.
    bool stopWhenShort = false;
};

}  // namespace rollwell
