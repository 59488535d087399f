/*
 * BetsTest gives each bet test a fresh TableState with the human seated, a $2 unit chosen and an
 * empty sound log. Its helpers place bets the way the amount panel does, play rolls of a chosen
 * total, and read the human's slots, chips, result and win or loss lines, all through the human's
 * seat.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "bets/bet_units.h"
#include "bets/human_placement.h"
#include "engine/random_source.h"
#include "engine/roll_cycle.h"
#include "engine/table_state.h"
#include "support/sound_log.h"
#include "support/table_rolls.h"

namespace rollwell {

// Lets gtest print a Refusal by its text in failure messages.
inline void PrintTo(const Refusal& refusal, std::ostream* os) {
    *os << "Refusal(" << refusalText(refusal) << ")";
}

using testing::SoundLog;

// A table with the human seated, the unit at $2 and the bet panels at rest.
class BetsTest : public ::testing::Test {
protected:
    // table is bound to the object owned_ holds, so seatHuman can replace its contents while the
    // reference stays valid.
    BetsTest() : owned_(std::make_unique<TableState>()), table(*owned_) { seatHuman(0); }

    // Starts over with the human in this seat.
    void seatHuman(int seat) {
        *owned_ = std::move(*std::make_unique<TableState>());
        // A fixed seed gives every test the same starting table.
        SeededRandom random(1);
        initTableState(table, random);
        takeSeat(table, seat);
        human = seat;
        // The replaced table has lost its listeners, so the sound log is added again.
        table.listeners.add(sounds);
        panel = BetPanelState{};
        // The panel is reset and then the unit is chosen, which fills the five amount labels.
        chooseBetUnit(table, panel, defaultUnitText);
        // Drops the sounds made during setup so tests see only their own.
        sounds.played.clear();
    }

    Money& bet(int slot) { return table.seat(human).bets[slot]; }
    Money& travelled(int index) { return table.seat(human).travelled[index]; }
    const ChipPicture& chip(int id) const { return table.layout.chip(human, id); }

    // The amount panel of a family's row, then an amount as its label shows it.
    Refusal placeAmount(Family family, int row, int dollars) {
        // Opens the row's panel and places the one-unit label for those dollars, then returns to
        // regular units so a buy row leaves no $20 unit behind.
        panel.openFamily = family;
        openAmountPanel(table, panel, row, false);
        const Refusal refusal = placeChosenAmount(table, panel, amountLabelText(1, dollars));
        restoreBetUnits(table, panel, defaultUnitText);
        return refusal;
    }

    void rollTotal(int total) {
        // Plays one roll of the dice easyDice returns for the total.
        const auto [d1, d2] = easyDice(total);
        playRoll(table, d1, d2);
    }
    void rollAfter(int total, const std::function<void()>& placeBets) { playRollWithBetsPlaced(table, total, placeBets); }

    Money result() const { return table.human().rollResult; }
    std::string winLine(int line) const { return table.winLines.text(line, human); }
    std::string lossLine(int line) const { return table.lossLines.text(line, human); }

private:
    // Declared before table, so it is built first; the initializer of table dereferences it.
    std::unique_ptr<TableState> owned_;

protected:
    TableState& table;
    BetPanelState panel;
    SoundLog sounds;
    int human = 0;
};


}  // namespace rollwell
