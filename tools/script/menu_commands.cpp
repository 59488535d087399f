/*
 * Script commands for the bet menu: listing its rows, choosing one, and switching right way and
 * wrong way, all through the menu's own rules. With a row, menu prints any refusal, and when the
 * choice reopens a panel it opens that family's category, as the menu does before a panel is used.
 */
#include "bets/bet_menu.h"
#include "script/script_commands.h"
#include "script/script_menu.h"

namespace rollwell {

namespace {

void listMenu(ScriptContext& c) {
    for (int row = 1; row <= BetMenu::rowCount; ++row) {
        const MenuRow& shown = c.menu.row(row);
        // A grey row is still listed, marked so the output shows it.
        c.out << "row " << row << ' ' << shown.text << (shown.grey() ? " (grey)" : "") << '\n';
    }
}

void menu(ScriptContext& c, const Args& args) {
    if (args.empty()) {
        listMenu(c);
        return;
    }
    expectArgs(args, 1, "menu [ROW]");
    const int row = wholeNumber(args[0], 1, BetMenu::rowCount, "row");
    // The script has no money-manager panel and no lessons to wait for.
    const MenuRowChoice choice = chooseMenuRow(c.menu, c.table, c.panel, row, MenuMoment{});
    reportRefusal(c, choice.refusal);
    // When the choice does not reopen a panel, only the refusal, if any, is printed.
    if (!choice.reopen) return;
    if (choice.family == Family::none) {
        c.out << "menu " << row << " opens nothing\n";
        return;
    }
    openCategory(c.panel, choice.family);
    c.out << "menu " << row << " opens family " << familyCode(choice.family) << '\n';
}

void way(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "way right|wrong");
    // Any other word is an error, not a refusal, so no switch happens.
    if (args[0] != "right" && args[0] != "wrong") throw ScriptError("way must be right or wrong, not '" + args[0] + "'");
    switchBetWay(c.menu, c.panel, c.table, args[0] == "right");
}

constexpr ScriptCommand commands[] = {{"menu", menu}, {"way", way}};

}  // namespace

std::span<const ScriptCommand> menuCommands() {
    return commands;
}

}  // namespace rollwell
