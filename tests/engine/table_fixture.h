/*
 * Gives the engine tests a fresh, seated table and short ways to set bets, roll dice and read
 * results. ScriptedRandom is a RandomSource that returns fixed uniform values, so a shooter draw
 * comes out the same on every run. TableTest owns one TableState and reaches it through a
 * reference. resetTable replaces that state's whole contents and seats the human again, so a test
 * that loops over cases calls it before each one. The place helpers write both the bet slot and
 * the matching display cell, and the readers return what the last roll left on the seat.
 */
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/table_rolls.h"

#include "engine/bet_slots.h"
#include "engine/money.h"
#include "engine/random_source.h"
#include "engine/roll_call.h"
#include "engine/roll_cycle.h"
#include "engine/table_state.h"

namespace rollwell {


}  // namespace rollwell

namespace rollwell::engine_tests {

// Turns a plain dollar figure into Money through fromDouble, so tests can be written in ordinary
// amounts.
inline Money money(double amount) { return Money::fromDouble(amount); }

// Hands out the uniform values it was given, in turn, starting over at the end.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    double uniform() override {
        // The index runs modulo the list size, so {0.2, 0.7} gives 0.2, 0.7, 0.2 and so on; the
        // list needs at least one value.
        const double value = values_[next_ % values_.size()];
        ++next_;
        return value;
    }

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};


// A fresh table with seat 1 shooting and the human in seat 1.
class TableTest : public ::testing::Test {
protected:
    static constexpr int human = 0;

    TableTest() : owned_(std::make_unique<TableState>()), table(*owned_) { resetTable(); }

    // A new table for each case of a case table.
    void resetTable() {
        // Move-assigns a default TableState into the owned object, so table keeps referring to the
        // same storage while every field starts over.
        table = std::move(*std::make_unique<TableState>());
        // A draw of 0.0 makes seat number 1 the shooter, as the ShooterDraw test checks.
        ScriptedRandom firstSeat({0.0});
        initTableState(table, firstSeat);
        takeSeat(table, human);
    }

    // Bets and records the way the placement rules leave them.
    Money& bet(int slot, int seat = human) { return table.seat(seat).bets[slot]; }
    Money& travelled(int index, int seat = human) { return table.seat(seat).travelled[index]; }
    void placeComeBox(Money amount) {
        bet(slot::comeBox) = amount;
        table.cells.passComeBetAmount = cellText(amount);
    }
    void placeDontBar(int barSlot, Money amount) {
        bet(barSlot) = amount;
        table.cells.dontPassComeAmount = cellText(amount);
    }
    void placePlace(int i, Money amount) {
        bet(slot::place + i) = amount;
        table.cells.placeBetAmount[i] = cellText(amount);
    }
    void placeBuy(int i, Money amount, Money commission) {
        bet(slot::buy + i) = amount;
        table.cells.buyBetAmount[i] = cellText(amount);
        table.cells.buyCommissionDue[i] = cellText(commission);
        table.humanBuyCommissionDue[i] = commission;
    }
    // The bet slot holds the stake, while the win and the commission go to the cells and to the
    // human's lay records.
    void placeLay(int i, Money win, Money stake, Money commission) {
        bet(slot::lay + i) = stake;
        table.cells.layBetAmount[i] = cellText(stake);
        table.cells.layWin[i] = cellText(win);
        table.cells.layCommissionDue[i] = cellText(commission);
        table.humanLayWin[i] = win;
        table.humanLayCommissionDue[i] = commission;
    }
    void showChip(int chipId, int seat = human) {
        table.layout.showChip(seat, {100 + chipId, 200 + seat}, ChipKind::seatChip, chipId);
    }
    bool chipShown(int chipId, int seat = human) const { return table.layout.chip(seat, chipId).shown; }

    // A whole roll; returns the dealer's call.
    std::string roll(int die1, int die2) {
        playRoll(table, die1, die2);
        return rollCallText(table);
    }
    std::string rollTotal(int total) {
        const auto [d1, d2] = easyDice(total);
        return roll(d1, d2);
    }
    std::string rollAfterBets(int total, const std::function<void()>& placeBets) {
        playRollWithBetsPlaced(table, total, placeBets);
        return rollCallText(table);
    }

    Money won(int seat = human) const { return table.seat(seat).wonThisRoll; }
    Money lost(int seat = human) const { return table.seat(seat).lostThisRoll; }
    Money result(int seat = human) const { return table.seat(seat).rollResult; }
    std::string winLine(int line, int seat = human) const { return table.winLines.text(line, seat); }
    std::string lossLine(int line, int seat = human) const { return table.lossLines.text(line, seat); }

private:
    // Declared above table so it is constructed first; the constructor then binds table to
    // *owned_, which already exists.
    std::unique_ptr<TableState> owned_;

protected:
    TableState& table;
};

}  // namespace rollwell::engine_tests
