/*
 * Script commands that place the human's bets by taking the panels' own steps: the family's
 * category opens, then the row's amount panel, then an amount is chosen as if an amount label
 * showed it. A bet the rules turn away is printed as refused and is not an error; each command
 * checks its argument count before any panel opens. Odds and lay bets go through their own row and
 * amount steps, and a refusal at one step skips the next. The command table maps each word to its
 * handler.
 */
#include <array>
#include <string>

#include "bets/bet_families.h"
#include "bets/bet_units.h"
#include "bets/game_odds.h"
#include "bets/human_placement.h"
#include "bets/lay_bets.h"
#include "bets/odds_sizing.h"
#include "script/script_commands.h"
#include "script/script_menu.h"

namespace rollwell {

namespace {

// The amount panel of a family's row, with A chosen as if an amount label
// showed it. A buy row borrows the buy unit list, which is given back.
void placeAmount(ScriptContext& c, Family f, int row, const std::string& amountText) {
    const int dollars = dollarsArg(amountText);
    openCategory(c.panel, f);
    openAmountPanel(c.table, c.panel, row, true);
    reportRefusal(c, placeChosenAmount(c.table, c.panel, amountLabelText(1, dollars)));
    // Without this step the buy unit list would stay in place for later bets.
    if (c.panel.buyUnits) restoreUnitsAfterBuy(c.table, c.panel);
}

void line(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "pass A | come A");
    // Both pass and come map here and use row 0 of the line family.
    placeAmount(c, Family::passCome, 0, args[0]);
}

void dont(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "dont A");
    placeAmount(c, Family::dontPassCome, 0, args[0]);
}

void place(ScriptContext& c, const Args& args) {
    expectArgs(args, 2, "place N A");
    placeAmount(c, Family::place, numberIndexArg(args[0]), args[1]);
}

void buy(ScriptContext& c, const Args& args) {
    expectArgs(args, 2, "buy N A");
    placeAmount(c, Family::buy, numberIndexArg(args[0]), args[1]);
}

void prop(ScriptContext& c, const Args& args) {
    expectArgs(args, 2, "prop NAME A");
    const int rows = familyRowCount(Family::proposition);
    for (int row = 0; row < rows; ++row) {
        // The first proposition whose name matches exactly is placed; the search stops there.
        if (factsOf(*kindOfFamilyRow(Family::proposition, row)).name == args[0])
            return placeAmount(c, Family::proposition, row, args[1]);
    }
    // The words in the proposition panel's row order.
    std::string words;
    for (int row = 0; row < rows; ++row) {
        // Nothing goes before the first name, " or " before the last and ", " between the others;
        // with names a, b and c this gives "a, b or c".
        words += row == 0 ? "" : row == rows - 1 ? " or " : ", ";
        words += factsOf(*kindOfFamilyRow(Family::proposition, row)).name;
    }
    throw ScriptError("proposition must be " + words + ", not '" + args[0] + "'");
}

void big6(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "big6 A");
    // The big six is row 0 of its family and the big eight is row 1.
    placeAmount(c, Family::bigSixEight, 0, args[0]);
}

void big8(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "big8 A");
    placeAmount(c, Family::bigSixEight, 1, args[0]);
}

void field(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "field A");
    placeAmount(c, Family::field, 0, args[0]);
}

// "odds N" bets the odds behind the line bet on N; "odds 345x" chooses the
// game odds (up to 2x on the Rollwell table, 10x at a casino).
void odds(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "odds N | odds 1x|2x|345x|5x|10x");
    // Named multiples are tried first, so "5x" is taken as game odds and not read as a number.
    if (oddsMultipleNamed(args[0])) {
        // A multiple the table does not offer is reported as refused, not thrown.
        if (!chooseGameOdds(c.table, c.panel, args[0])) reportRefusal(c, Refusal::notOnThisTable);
        return;
    }
    const int i = numberIndexArg(args[0]);
    openCategory(c.panel, Family::rightOdds);
    Refusal refusal = openRightOddsRow(c.table, c.panel, i);
    // The odds amount is clicked only when the row opened without a refusal.
    if (refusal == Refusal::none) refusal = clickOddsAmount(c.table, c.panel);
    reportRefusal(c, refusal);
}

void layOdds(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "layodds N");
    const int i = numberIndexArg(args[0]);
    openCategory(c.panel, Family::freeOddsOnNo);
    // The lay odds rows are shown before one can be opened.
    showLayOddsRows(c.table, c.panel);
    Refusal refusal = openLayOddsRow(c.table, c.panel, i);
    if (refusal == Refusal::none) refusal = clickOddsAmount(c.table, c.panel);
    reportRefusal(c, refusal);
}

void lay(ScriptContext& c, const Args& args) {
    expectArgs(args, 2, "lay N WIN");
    const int i = numberIndexArg(args[0]);
    // This amount is what the lay is to win, which the panel then sets.
    const int win = dollarsArg(args[1]);
    openCategory(c.panel, Family::layNo);
    openLayPanel(c.table, c.panel, i, true);
    Refusal refusal = chooseLayWin(c.panel, win);
    if (refusal == Refusal::none) refusal = setWinAmount(c.table, c.panel);
    reportRefusal(c, refusal);
}

constexpr std::array<ScriptCommand, 12> commands{{
    {"pass", line},
    {"come", line},
    {"dont", dont},
    {"place", place},
    {"buy", buy},
    {"prop", prop},
    {"big6", big6},
    {"big8", big8},
    {"field", field},
    {"odds", odds},
    {"layodds", layOdds},
    {"lay", lay},
}};

}  // namespace

std::span<const ScriptCommand> placementCommands() {
    return commands;
}

}  // namespace rollwell
