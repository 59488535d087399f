#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/bet_family.h"
#include "engine/bet_slots.h"
#include "engine/ratio.h"
#include "engine/table_layout.h"
#include "engine/table_rules.h"

namespace rollwell {

// Every kind of bet the table takes, in the order of their slots.
enum class BetKind : std::uint8_t {
    pass, come,
    odds4, odds5, odds6, odds8, odds9, odds10,
    place4, place5, place6, place8, place9, place10,
    buy4, buy5, buy6, buy8, buy9, buy10,
    any7, anyCraps, yo, horn, hard4, hard6, hard8, hard10, two, three, twelve,
    big6, big8, field,
    dontPass, dontCome,
    layOdds4, layOdds5, layOdds6, layOdds8, layOdds9, layOdds10,
    lay4, lay5, lay6, lay8, lay9, lay10,
};
inline constexpr int betKindCount = 48;

// How the game states a payoff: "Pays 9 to 5"; the horn's varies with the total.
enum class Stated : std::uint8_t { to, varies };

// What a commission is charged on (TableRules says the rate and when).
enum class Commission : std::uint8_t { none, stake, win };

// Where a bet's chip stands: at the chip place numbered like the chip, in
// the don't bar of the come-out or of a point, or on the seat's number row
// (`step` pixels apart by number, `dy` off the row).
enum class ChipSpot : std::uint8_t { numbered, dontBar, numberRow };

// The settle rule that decides a kind's bets (engine/line_bets,
// number_bets, one_roll_bets).
enum class SettleRule : std::uint8_t {
    comeBox,      // 7, 11 win, 2, 3, 12 lose, a box number takes it onto the number
    dontBar,      // TableRules::dontBarWinsOn, dontBarLosesOn; a box number takes it behind
    rightOdds,    // true odds on the number, lost to a seven-out
    freeOddsOnNo, // the laid win on a 7, lost on the number
    numberBet,    // the payoff on the number, lost to a seven-out (place, buy)
    lay,          // the win on a 7, lost on the number
    oneRoll,      // the payoff on `winsOn`, lost on any other total unless the table lets it stand
    horn,         // a quarter on each of 2, 3, 11, 12
};

// A choice that is either the same on every table or one of TableRules'.
struct RuleChoice {
    bool fixed;
    bool TableRules::*rule = nullptr;
    constexpr bool in(const TableRules& rules) const { return rule != nullptr ? rules.*rule : fixed; }
};

// Everything about a kind of bet, in one place.
struct BetKindFacts {
    BetKind kind;
    std::string_view name;  // the script tool's and the simulator's word (the simulator pools equal words)
    std::string_view title; // the results' and the roll history's name
    int slot;
    int line;               // its decisions' result line; a line bet's moves with it (bet_slots.h's line)
    int chip;               // the chip id: the pass line bet shows chip 0
    Family family;
    int row;                // the row of its family's panel
    Ratio payoff;
    Stated stated = Stated::to;
    RuleChoice oneRoll{false}; // decided by the next roll
    RuleChoice worksOnComeOut{true};
    // The player's working switch turns it on for the come-out, where the
    // table allows the switch (TableRules::comeOutWorkingSwitch).
    bool workingSwitch = false;
    Commission commission = Commission::none;
    ChipKind chipKind = ChipKind::seatChip;
    ChipSpot chipSpot = ChipSpot::numbered;
    int chipStep = 0;       // ChipSpot::numberRow
    int chipDy = 0;
    SettleRule settle;
    // The equal bets one stake is made of: the amount chosen is one of them.
    int stakeParts = 1;
    // SettleRule::oneRoll: the totals it wins on, whether only the hard way
    // wins, the totals a standing bet loses on, its result lines' label.
    Totals winsOn = 0;
    bool hardOnly = false;
    Totals standingLosesOn = 0;
    std::string_view resultLabel = {};

    // Whether the bet wins or loses on a roll, as far as the come-out goes.
    constexpr bool worksOn(const TableRules& rules, bool comeOutRoll) const {
        return !comeOutRoll || worksOnComeOut.in(rules);
    }
    // The same, with the player's working switch on or off.
    constexpr bool worksOn(const TableRules& rules, bool comeOutRoll, bool switchedOn) const {
        return worksOn(rules, comeOutRoll) || (workingSwitch && switchedOn && rules.comeOutWorkingSwitch);
    }
};

namespace catalogue {

constexpr BetKind kindAt(BetKind first, int i) { return static_cast<BetKind>(static_cast<int>(first) + i); }

inline constexpr std::array<Ratio, 6> trueOdds{{{2, 1}, {3, 2}, {6, 5}, {6, 5}, {3, 2}, {2, 1}}};
// A lay pays the win for a stake at true odds: 1 for 2 on 4 and 10.
inline constexpr std::array<Ratio, 6> layOdds{{{1, 2}, {2, 3}, {5, 6}, {5, 6}, {2, 3}, {1, 2}}};

// The six bets of a number group, by number index i.
constexpr BetKindFacts rightOddsOn(int i) {
    constexpr std::array<std::string_view, 6> titles{"Right Odds Bet on 4", "Right Odds Bet on 5",
                                                     "Right Odds Bet on 6", "Right Odds Bet on 8",
                                                     "Right Odds Bet on 9", "Right Odds Bet on 10"};
    return {.kind = kindAt(BetKind::odds4, i), .name = "odds", .title = titles[i], .slot = slot::rightOdds + i,
            .line = slot::rightOdds + i, .chip = slot::rightOdds + i, .family = Family::rightOdds, .row = i,
            .payoff = trueOdds[i],
            .worksOnComeOut = {false, &TableRules::oddsWorkOnComeOut}, .chipKind = ChipKind::oddsChip,
            .chipSpot = ChipSpot::numberRow, .chipStep = 20, .chipDy = 5, .settle = SettleRule::rightOdds};
}
constexpr BetKindFacts placeOn(int i) {
    constexpr std::array<std::string_view, 6> names{"place4", "place5", "place6", "place8", "place9", "place10"};
    constexpr std::array<std::string_view, 6> titles{"Place Bet on 4", "Place Bet on 5", "Place Bet on 6",
                                                     "Place Bet on 8", "Place Bet on 9", "Place Bet on 10"};
    constexpr std::array<Ratio, 6> pays{{{9, 5}, {7, 5}, {7, 6}, {7, 6}, {7, 5}, {9, 5}}};
    return {.kind = kindAt(BetKind::place4, i), .name = names[i], .title = titles[i], .slot = slot::place + i,
            .line = slot::place + i, .chip = slot::place + i, .family = Family::place, .row = i, .payoff = pays[i],
            .worksOnComeOut = {false, &TableRules::placeBetsWorkOnComeOut}, .workingSwitch = true, .chipKind = ChipKind::placeMarker,
            .chipSpot = ChipSpot::numberRow, .chipStep = 20, .chipDy = 5, .settle = SettleRule::numberBet};
}
constexpr BetKindFacts buyOn(int i) {
    constexpr std::array<std::string_view, 6> names{"buy4", "buy5", "buy6", "buy8", "buy9", "buy10"};
    // "Buy bet on 8" is the game's own spelling.
    constexpr std::array<std::string_view, 6> titles{"Buy Bet on 4", "Buy Bet on 5", "Buy Bet on 6",
                                                     "Buy bet on 8", "Buy Bet on 9", "Buy Bet on 10"};
    return {.kind = kindAt(BetKind::buy4, i), .name = names[i], .title = titles[i], .slot = slot::buy + i,
            .line = slot::buy + i, .chip = slot::buy + i, .family = Family::buy, .row = i, .payoff = trueOdds[i],
            .worksOnComeOut = {true, &TableRules::buyBetsWorkOnComeOut}, .workingSwitch = true, .commission = Commission::stake,
            .chipKind = ChipKind::buyMarker, .chipSpot = ChipSpot::numberRow, .chipStep = 20, .chipDy = 5,
            .settle = SettleRule::numberBet};
}
constexpr BetKindFacts layOddsOn(int i) {
    constexpr std::array<std::string_view, 6> titles{"Free Odds on NO 4", "Free odds on NO 5", "Free odds on NO 6",
                                                     "Free odds on NO 8", "Free odds on NO 9", "Free odds on NO 10"};
    return {.kind = kindAt(BetKind::layOdds4, i), .name = "layodds", .title = titles[i],
            .slot = slot::freeOddsOnNo + i, .line = line::layOdds(i), .chip = slot::freeOddsOnNo + i,
            .family = Family::freeOddsOnNo, .row = i,
            .payoff = layOdds[i], .worksOnComeOut = {false, &TableRules::layOddsWorkOnComeOut},
            .chipKind = ChipKind::oddsChip, .chipSpot = ChipSpot::numberRow, .chipStep = 25, .chipDy = -25,
            .settle = SettleRule::freeOddsOnNo};
}
constexpr BetKindFacts layOn(int i) {
    constexpr std::array<std::string_view, 6> names{"lay4", "lay5", "lay6", "lay8", "lay9", "lay10"};
    // "Place the N0 5" is the game's own spelling.
    constexpr std::array<std::string_view, 6> titles{"Place the NO 4", "Place the N0 5", "Place the NO 6",
                                                     "Place the NO 8", "Place the NO 9", "Place the NO 10"};
    return {.kind = kindAt(BetKind::lay4, i), .name = names[i], .title = titles[i], .slot = slot::lay + i,
            .line = slot::lay + i, .chip = slot::lay + i, .family = Family::layNo, .row = i, .payoff = layOdds[i],
            .worksOnComeOut = {false, &TableRules::layBetsWorkOnComeOut}, .commission = Commission::win, .chipKind = ChipKind::layMarker,
            .chipSpot = ChipSpot::numberRow, .chipStep = 22, .chipDy = -25, .settle = SettleRule::lay};
}

// A centre bet decided by one roll, row `row` of its family's panel.
constexpr BetKindFacts oneRollBet(BetKind kind, std::string_view name, std::string_view title, int slot, Family family,
                                  int row, int times, Totals winsOn, std::string_view label) {
    return {.kind = kind, .name = name, .title = title, .slot = slot, .line = slot, .chip = slot, .family = family,
            .row = row, .payoff = {times, 1}, .oneRoll = {true}, .settle = SettleRule::oneRoll, .winsOn = winsOn,
            .resultLabel = label};
}
// A hard way: one roll or standing as the table plays them.
constexpr BetKindFacts hardWay(BetKind kind, std::string_view name, std::string_view title, int slot, int row,
                               int number, int times, std::string_view label) {
    BetKindFacts f = oneRollBet(kind, name, title, slot, Family::proposition, row, times, totals({number}), label);
    f.oneRoll = {true, &TableRules::hardwaysOneRoll};
    f.worksOnComeOut = {true, &TableRules::hardwaysWorkOnComeOut};
    f.workingSwitch = true;
    f.hardOnly = true;
    f.standingLosesOn = totals({number, 7});
    return f;
}
constexpr BetKindFacts bigNumber(BetKind kind, std::string_view name, std::string_view title, int slot, int row,
                                 int number, std::string_view label) {
    BetKindFacts f = oneRollBet(kind, name, title, slot, Family::bigSixEight, row, 1, totals({number}), label);
    f.oneRoll = {true, &TableRules::bigSixEightOneRoll};
    f.standingLosesOn = totals({7});
    return f;
}
constexpr BetKindFacts lineBet(BetKind kind, std::string_view name, std::string_view title, int slot, int line,
                               int chip, Family family, ChipSpot spot, SettleRule settle) {
    return {.kind = kind, .name = name, .title = title, .slot = slot, .line = line, .chip = chip, .family = family,
            .row = 0, .payoff = {1, 1}, .chipSpot = spot, .settle = settle};
}

// The rows, in BetKind's order.
inline constexpr std::array<BetKindFacts, betKindCount> rows{
    lineBet(BetKind::pass, "pass", "Pass\\Come Line Bet", slot::comeBox, line::comeBox, slot::passLine,
            Family::passCome, ChipSpot::numbered, SettleRule::comeBox),
    lineBet(BetKind::come, "come", "Pass\\Come Line Bet", slot::comeBox, line::comeBox, slot::comeBox,
            Family::passCome, ChipSpot::numbered, SettleRule::comeBox),
    rightOddsOn(0), rightOddsOn(1), rightOddsOn(2), rightOddsOn(3), rightOddsOn(4), rightOddsOn(5),
    placeOn(0), placeOn(1), placeOn(2), placeOn(3), placeOn(4), placeOn(5),
    buyOn(0), buyOn(1), buyOn(2), buyOn(3), buyOn(4), buyOn(5),
    oneRollBet(BetKind::any7, "any7", "Any Seven Bet", slot::anySeven, Family::proposition, 0, 4, totals({7}),
               "Any Seven - $"),
    oneRollBet(BetKind::anyCraps, "anycraps", "Any Craps Bet", slot::anyCraps, Family::proposition, 1, 7,
               totals({2, 3, 12}), "Any Craps -- $"),
    oneRollBet(BetKind::yo, "yo", "Yo (11) Bet", slot::yo, Family::proposition, 2, 15, totals({11}), "Yo Eleven -- $"),
    // A quarter of the stake on each of 2, 3, 11 and 12, paid as those pay.
    BetKindFacts{.kind = BetKind::horn, .name = "horn", .title = "Horn Bet", .slot = slot::horn, .line = slot::horn,
                 .chip = slot::horn,
                 .family = Family::proposition, .row = 3, .payoff = {0, 1}, .stated = Stated::varies,
                 .oneRoll = {true}, .settle = SettleRule::horn, .stakeParts = 4},
    hardWay(BetKind::hard4, "hard4", "Hard 4 Bet", slot::hard4, 4, 4, 7, "Hard 4 ----- $"),
    hardWay(BetKind::hard6, "hard6", "Hard 6 Bet", slot::hard6, 5, 6, 9, "Hard 6 ----- $"),
    hardWay(BetKind::hard8, "hard8", "Hard 8 Bet", slot::hard8, 6, 8, 9, "Hard 8 ----- $"),
    hardWay(BetKind::hard10, "hard10", "Hard 10 Bet", slot::hard10, 7, 10, 7, "Hard 10 ---- $"),
    oneRollBet(BetKind::two, "two", "Two Aces Bet", slot::two, Family::proposition, 8, 30, totals({2}),
               "Two -------- $"),
    oneRollBet(BetKind::three, "three", "Three (2-1) Bet", slot::three, Family::proposition, 9, 15, totals({3}),
               "Three ------ $"),
    oneRollBet(BetKind::twelve, "twelve", "Twelve Bet", slot::twelve, Family::proposition, 10, 30, totals({12}),
               "Twelve ---- $"),
    bigNumber(BetKind::big6, "big6", "Big 6 Bet", slot::big6, 0, 6, "Big Six -- $"),
    bigNumber(BetKind::big8, "big8", "Big 8 Bet", slot::big8, 1, 8, "Big Eight - $"),
    // Paid once on its totals, and TableRules' times on 2 and 12.
    oneRollBet(BetKind::field, "field", "Field Bet", slot::field, Family::field, 0, 1, totals({2, 3, 4, 9, 10, 11, 12}),
               "Field Bet ----- $"),
    lineBet(BetKind::dontPass, "dontpass", "Don't Pass\\Come Bet", slot::dontPass, slot::dontPass, slot::dontPass,
            Family::dontPassCome, ChipSpot::dontBar, SettleRule::dontBar),
    lineBet(BetKind::dontCome, "dontcome", "Don't Pass\\Come Bet", slot::dontCome, slot::dontCome, slot::dontCome,
            Family::dontPassCome, ChipSpot::dontBar, SettleRule::dontBar),
    layOddsOn(0), layOddsOn(1), layOddsOn(2), layOddsOn(3), layOddsOn(4), layOddsOn(5),
    layOn(0), layOn(1), layOn(2), layOn(3), layOn(4), layOn(5),
};


// The order the simulator reports the kinds in; the kinds of one word (the
// odds and the lay odds of every number) are pooled in the row of the first.
inline constexpr std::array<BetKind, betKindCount> reportOrder{
    BetKind::pass,     BetKind::come,     BetKind::dontPass, BetKind::dontCome,
    BetKind::odds4,    BetKind::odds5,    BetKind::odds6,    BetKind::odds8,    BetKind::odds9,    BetKind::odds10,
    BetKind::layOdds4, BetKind::layOdds5, BetKind::layOdds6, BetKind::layOdds8, BetKind::layOdds9, BetKind::layOdds10,
    BetKind::place4,   BetKind::place5,   BetKind::place6,   BetKind::place8,   BetKind::place9,   BetKind::place10,
    BetKind::buy4,     BetKind::buy5,     BetKind::buy6,     BetKind::buy8,     BetKind::buy9,     BetKind::buy10,
    BetKind::lay4,     BetKind::lay5,     BetKind::lay6,     BetKind::lay8,     BetKind::lay9,     BetKind::lay10,
    BetKind::any7,     BetKind::anyCraps, BetKind::yo,       BetKind::two,      BetKind::three,    BetKind::twelve,
    BetKind::hard4,    BetKind::hard6,    BetKind::hard8,    BetKind::hard10,   BetKind::horn,     BetKind::big6,
    BetKind::big8,     BetKind::field,
};
constexpr bool reportsEveryKindOnce() {
    std::array<int, betKindCount> seen{};
    for (BetKind k : reportOrder) ++seen[static_cast<std::size_t>(k)];
    for (int n : seen)
        if (n != 1) return false;
    return true;
}
static_assert(reportsEveryKindOnce(), "the simulator reports every kind once");

constexpr bool rowsInKindOrder() {
    for (int k = 0; k < betKindCount; ++k)
        if (static_cast<int>(catalogue::rows[static_cast<std::size_t>(k)].kind) != k) return false;
    return true;
}
static_assert(rowsInKindOrder(), "the catalogue's rows follow BetKind's order");

// The kind in each slot, the come box's being the come bet.
constexpr std::array<std::optional<BetKind>, slotCount> kindsBySlot() {
    std::array<std::optional<BetKind>, slotCount> kinds{};
    for (const BetKindFacts& f : catalogue::rows) kinds[static_cast<std::size_t>(f.slot)] = f.kind;
    return kinds;
}
inline constexpr std::array<std::optional<BetKind>, slotCount> slotKinds = kindsBySlot();

// Placement asks these of every bet put down: looked up, not searched for.
inline constexpr int mostRows = 11;
constexpr std::array<int, familyCount> rowCounts() {
    std::array<int, familyCount> rows{};
    for (const BetKindFacts& f : catalogue::rows) {
        int& count = rows[static_cast<std::size_t>(f.family)];
        if (f.row >= count) count = f.row + 1;
    }
    return rows;
}
inline constexpr std::array<int, familyCount> familyRows = rowCounts();
static_assert(familyRows[static_cast<std::size_t>(Family::proposition)] == mostRows);

// The first kind of each family's row: the line families' rows are the pass
// line's and the don't pass bar's.
constexpr std::array<std::array<BetKind, mostRows>, familyCount> kindsByFamilyRow() {
    std::array<std::array<BetKind, mostRows>, familyCount> kinds{};
    std::array<std::array<bool, mostRows>, familyCount> found{};
    for (const BetKindFacts& f : catalogue::rows) {
        const auto family = static_cast<std::size_t>(f.family);
        const auto row = static_cast<std::size_t>(f.row);
        if (found[family][row]) continue;
        found[family][row] = true;
        kinds[family][row] = f.kind;
    }
    return kinds;
}
inline constexpr std::array<std::array<BetKind, mostRows>, familyCount> familyKinds = kindsByFamilyRow();

// The slot of each family's row, as placement asks it of every bet put down.
constexpr std::array<std::array<int, mostRows>, familyCount> slotsByFamilyRow() {
    std::array<std::array<int, mostRows>, familyCount> rowSlots{};
    for (std::size_t f = 0; f < familyCount; ++f)
        for (std::size_t row = 0; row < mostRows; ++row)
            rowSlots[f][row] = rows[static_cast<std::size_t>(familyKinds[f][row])].slot;
    return rowSlots;
}
inline constexpr std::array<std::array<int, mostRows>, familyCount> familySlots = slotsByFamilyRow();

}  // namespace catalogue

// The catalogue, one row a kind, in BetKind's order.
constexpr std::span<const BetKindFacts, betKindCount> betCatalogue() { return catalogue::rows; }
constexpr const BetKindFacts& factsOf(BetKind kind) { return catalogue::rows[static_cast<std::size_t>(kind)]; }
// The kind a slot holds; a bet in the come box is a come bet here (the pass
// line bet is the same slot while comeOut). Nothing for slots 48..50.
constexpr std::optional<BetKind> kindInSlot(int slot) {
    if (slot < 0 || slot >= slotCount) return std::nullopt;
    return catalogue::slotKinds[static_cast<std::size_t>(slot)];
}
// How many equal bets a stake in the slot is made of; 1 for an empty slot.
constexpr int stakePartsOf(int slot) {
    const std::optional<BetKind> kind = kindInSlot(slot);
    return kind ? factsOf(*kind).stakeParts : 1;
}
constexpr int familyRowCount(Family family) { return catalogue::familyRows[static_cast<std::size_t>(family)]; }
// The kind of a family's row; the line families' kinds are the pass line's
// and the don't pass bar's.
constexpr std::optional<BetKind> kindOfFamilyRow(Family family, int row) {
    if (row < 0 || row >= familyRowCount(family)) return std::nullopt;
    return catalogue::familyKinds[static_cast<std::size_t>(family)][static_cast<std::size_t>(row)];
}

}  // namespace rollwell
