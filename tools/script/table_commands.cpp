/*
 * Holds the script commands that seat players, set the shooter and the unit, write bets straight
 * into slots, roll chosen dice and print the table's bets and records. playScriptRoll drives one
 * roll through the engine in a fixed order: begin, computers' bets, throw, rest, settle, call,
 * finish. It then resets the menu and prints the roll and the money manager's lines. The print
 * helpers write plain "seat N ..." lines to the context's output.
 */
#include <algorithm>
#include <array>

#include "bets/bet_units.h"
#include "engine/money_limits.h"
#include "engine/roll_call.h"
#include "engine/roll_cycle.h"
#include "script/script_commands.h"

namespace rollwell {

namespace {

// Joins a seat's result lines with " | " on a single line. A seat with no lines gets the `none`
// text instead, e.g. "seat 2 won No winners this roll."
void printLines(std::ostream& out, const ResultLines& lines, int seat, const char* kind, const char* none) {
    out << "seat " << seatNumber(seat) << ' ' << kind << ' ';
    bool any = false;
    lines.forEachLine(seat, [&](int line) {
        if (any) out << " | ";
        out << lines.at(line, seat).text();
        any = true;
    });
    if (!any) out << none;
    out << '\n';
}

void printRoll(std::ostream& out, const TableState& t) {
    out << "roll " << t.rollNumber << " dice " << t.dice[1] << ' ' << t.dice[2] << " total " << t.total() << '\n';
    out << "point " << t.point << " comeout " << (t.comeOut ? "yes" : "no") << '\n';
    out << "call " << rollCallText(t) << '\n';
    out << "sentence " << rollResultText(t) << '\n';
    for (int seat = 0; seat < seatCount; ++seat) {
        out << "seat " << seatNumber(seat) << " result " << t.seat(seat).rollResult.plainText() << " overall "
            << t.seat(seat).overallResult.plainText() << " table " << t.seat(seat).moneyOnTable.plainText() << '\n';
        printLines(out, t.winLines, seat, "won", "No winners this roll.");
        printLines(out, t.lossLines, seat, "lost", "No losers this roll.");
    }
}

void seat(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "seat N");
    // Scripts number seats from 1 to seatCount; seatOfNumber turns that into the table's seat
    // index.
    takeSeat(c.table, seatOfNumber(wholeNumber(args[0], 1, seatCount, "seat")));
}

void shooter(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "shooter N");
    c.table.shooterSeat = seatOfNumber(wholeNumber(args[0], 1, seatCount, "shooter"));
}

void unit(ScriptContext& c, const Args& args) {
    expectArgs(args, 1, "unit N");
    // Values outside 1 to 50 fail with a range message. Values inside it that betUnits lacks fail
    // with the list of allowed units.
    const int value = wholeNumber(args[0], 1, 50, "unit");
    if (std::find(betUnits.begin(), betUnits.end(), value) == betUnits.end())
        throw ScriptError("unit must be 1 to 10, 15, 20, 25 or 50, not '" + args[0] + "'");
    chooseUnitEntry(c.table, c.panel, unitEntryText(value));
}

void bet(ScriptContext& c, const Args& args) {
    expectArgs(args, 3, "bet SEAT SLOT AMOUNT");
    const int seat = seatOfNumber(wholeNumber(args[0], 1, seatCount, "seat"));
    // Slot 0 is never accepted; the highest slot is betSlotLimit - 1.
    const int s = wholeNumber(args[1], 1, betSlotLimit - 1, "slot");
    const std::string& text = args[2];
    const auto amount = parseMoney(text);
    // A number too large even for Money reads as none, but it is still a number.
    if (isPlainDecimal(text) && !text.starts_with('-') && (!amount || *amount > largestAmount))
        throw ScriptError("amount must be at most " + std::to_string(largestAmountDollars) + " dollars, not '" + text +
                          "'");
    if (!amount || *amount < Money{})
        throw ScriptError("amount must be a dollar amount of at least 0, not '" + text + "'");
    // The amount is written straight into the slot, replacing whatever it held, with no panel
    // placement in between.
    c.table.seat(seat).bets[s] = *amount;
}

void roll(ScriptContext& c, const Args& args) {
    expectArgs(args, 2, "roll D1 D2");
    const int d1 = wholeNumber(args[0], 1, 6, "die");
    const int d2 = wholeNumber(args[1], 1, 6, "die");
    playScriptRoll(c, d1, d2);
}

void show(ScriptContext& c, const Args& args) {
    expectArgs(args, 0, "show");
    const TableState& t = c.table;
    for (int seat = 0; seat < seatCount; ++seat) {
        // Slots are listed from 0 and travelled amounts from 1. Zero amounts are skipped, so an
        // empty table prints nothing.
        for (int s = 0; s < slotCount; ++s) {
            if (!t.seat(seat).bets[s].isZero())
                c.out << "seat " << seatNumber(seat) << " slot " << s << ' ' << t.seat(seat).bets[s].plainText()
                      << '\n';
        }
        for (int k = 1; k < travelledCount; ++k) {
            if (!t.seat(seat).travelled[k].isZero())
                c.out << "seat " << seatNumber(seat) << " travelled " << k << ' '
                      << t.seat(seat).travelled[k].plainText() << '\n';
        }
    }
}

// The human's per-number records that the settlement reads back.
void cells(ScriptContext& c, const Args& args) {
    expectArgs(args, 0, "cells");
    const HumanCells& h = c.table.cells;
    const std::pair<const char*, const HumanCells::Row*> rows[] = {
        {"buyCommissionDue", &h.buyCommissionDue}, {"layWin", &h.layWin}, {"layCommissionDue", &h.layCommissionDue}};
    for (const auto& [name, row] : rows) {
        // Each row has six cells, indexed 0 to 5; cells with empty text are skipped.
        for (int i = 0; i < 6; ++i)
            if (!(*row)[i].empty()) c.out << "cell " << name << '(' << i << ") " << (*row)[i] << '\n';
    }
    for (int i = 0; i < 6; ++i) {
        const Money win = c.table.freeOddsOnNoWin[i];
        if (!win.isZero()) c.out << "cell freeOddsOnNoWin(" << i << ") " << win.plainText() << '\n';
    }
}

constexpr std::array<ScriptCommand, 7> commands{{
    {"seat", seat},
    {"shooter", shooter},
    {"unit", unit},
    {"bet", bet},
    {"roll", roll},
    {"show", show},
    {"cells", cells},
}};

}  // namespace

void playScriptRoll(ScriptContext& c, int die1, int die2) {
    // Computers bet after beginRoll and before the throw. Settlement comes before callTheRoll and
    // finishRoll, so the printed lines show the settled roll.
    beginRoll(c.table);
    if (c.computersOn) placeComputerBets(c.table, c.computers, c.random);
    throwDice(c.table, die1, die2);
    diceCameToRest(c.table);
    settleRoll(c.table);
    callTheRoll(c.table);
    finishRoll(c.table);
    // The menu is reset only after finishRoll, using the panel's current rightWay.
    resetMenuAfterRoll(c.menu, c.table, c.panel.rightWay);
    printRoll(c.out, c.table);
    reportMoneyManager(c);
}

std::span<const ScriptCommand> tableCommands() {
    return commands;
}

}  // namespace rollwell
