/*
 * Holds the script commands that set the table's switches, change its rules and game odds, take
 * groups of bets down and press a panel's No Bet. Each handler checks its words first and throws
 * ScriptError before touching the table. When the game itself declines a change, the refusal goes
 * through reportRefusal instead. switchCommands hands out the fixed name-to-handler table as a
 * span.
 */
#include <array>

#include "bets/bet_families.h"
#include "bets/bet_switches.h"
#include "bets/game_odds.h"
#include "bets/no_bets.h"
#include "bets/table_choice.h"
#include "bets/take_downs.h"
#include "script/script_commands.h"
#include "script/script_menu.h"

namespace rollwell {

namespace {

void gameOdds(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "gameodds 1|2");
    const int multiple = wholeNumber(args[0], 1, 2, "game odds");
    // Only 1 or 2 gets past wholeNumber. The chosen multiple's text is what chooseGameOdds
    // receives, as if it were picked on the panel.
    chooseGameOdds(c.table, c.panel, oddsMultipleText(multiple == 2 ? OddsMultiple::x2 : OddsMultiple::x1));
}

// The table's rules, changed only while the human has no bet down.
void rules(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "rules rollwell|casino");
    if (args[0] != "rollwell" && args[0] != "casino")
        throw ScriptError("rules must be rollwell or casino, not '" + args[0] + "'");
    // The word is checked before the table, so a misspelt rule is an error even with bets down. A
    // correct rule with bets down is a refusal, not an error.
    if (!humanTableClear(c.table)) return reportRefusal(c, Refusal::betsOnTable);
    changeTable(c.table, c.panel, args[0] == "casino" ? TableKind::casino : TableKind::rollwell);
}

void working(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "working on|off");
    // A false result from setBetsWorkOnComeOut is reported as not on this table. The other switch
    // commands read no result back.
    if (!setBetsWorkOnComeOut(c.table, onOff(args[0], "working"))) reportRefusal(c, Refusal::notOnThisTable);
}

void placeOff(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "placeoff on|off");
    setPlaceBetsOff(c.table, onOff(args[0], "placeoff"));
}

void oddsOff(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "oddsoff on|off");
    setOddsOffThisRoll(c.table, onOff(args[0], "oddsoff"));
}

void noWork(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "nowork on|off");
    setNoBetsWorkOnComeOut(c.table, onOff(args[0], "nowork"));
}

void buyOff(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "buyoff on|off");
    setBuyBetsOff(c.table, onOff(args[0], "buyoff"));
}

void down(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "down place|buy|lay|dont");
    const std::string& group = args[0];
    if (group == "place") return takePlaceBetsDown(c.table);
    if (group == "buy") return takeBuyBetsDown(c.table);
    if (group == "lay") return takeLayBetsDown(c.table);
    if (group == "dont") return takeDontBetsDown(c.table);
    throw ScriptError("down must be place, buy, lay or dont, not '" + group + "'");
}

// The "No Bet" of the panel a family's row opens: the amount panel, the odds
// panel (families 2 and 9) or the lay panel (family 10).
void noBet(ScriptContext& c, const Args& args) {
    expectArgs(args, 2, "nobet FAMILY ROW");
    const Family f = familyOf(wholeNumber(args[0], 1, 10, "family"));
    // The row limit comes from the family, so for a family of three rows only 0 to 2 pass.
    const int row = wholeNumber(args[1], 0, familyRowCount(f) - 1, "row");
    openCategory(c.panel, f);
    // The lay panel takes its row in oddsRow; the amount and odds panels take theirs in openRow.
    if (f == Family::layNo) {
        c.panel.oddsRow = row;
        return noBetLay(c.table, c.panel);
    }
    c.panel.openRow = row;
    if (f == Family::rightOdds || f == Family::freeOddsOnNo) return noBetOdds(c.table, c.panel);
    noBetAmount(c.table, c.panel);
}

constexpr std::array<ScriptCommand, 9> commands{{
    {"rules", rules},
    {"working", working},
    {"gameodds", gameOdds},
    {"placeoff", placeOff},
    {"oddsoff", oddsOff},
    {"nowork", noWork},
    {"buyoff", buyOff},
    {"down", down},
    {"nobet", noBet},
}};

}  // namespace

std::span<const ScriptCommand> switchCommands() {
    return commands;
}

}  // namespace rollwell
