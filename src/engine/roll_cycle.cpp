/*
 * Runs one roll from start to finish over the shared TableState: beginRoll clears the per-roll
 * lines, throwDice records the dice and counters, diceCameToRest lifts odds chips, settleRoll
 * updates the point state and settles every seat, callTheRoll records the call, and finishRoll
 * prepares the next roll. playRoll calls them in that order. Point, comeOut, rollsSinceLastPoint
 * and the boxNumberAt rows carry the state between the steps.
 */
#include "engine/roll_cycle.h"

#include <span>

#include "engine/settlement.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

// Statistics and puck, from the point state as it was before this roll.
void showStatistics(TableState& state) {
    HumanCells& c = state.cells;
    const int t = state.total();
    c.statsInfo[0].setCount(state.rollsSinceLastPoint);
    c.statsInfo[7].setCount(state.rollsThisPlayer);
    Puck& puck = state.layout.puck;
    // comeOut is still the state before this roll, since settleRoll calls this before
    // evaluateDice; a come-out box number puts the puck on its index.
    if (state.comeOut) {
        const int n = numberIndexOf(t);
        if (n >= 0) {
            c.statsInfo[1].setCount(t);
            puck.on = true;
            puck.numberIndex = n;
            state.layout.removeChip(state.humanSeat, slot::rightOdds + n);
        } else {
            c.statsInfo[1].clear();
            puck.on = false;
            puck.numberIndex = -1;
        }
    }
    c.statsInfo[2].setCount(t);
    if (!state.comeOut && t == 7) {
        c.statsInfo[0].setWords("Seven");
        c.statsInfo[7].setWords(" Out ");
        c.statsInfo[1].clear();
        puck.on = false;
        puck.numberIndex = -1;
        for (Cell& cell : c.passCome) cell.clear();
    }
}

void evaluateDice(TableState& state) {
    const int t = state.total();
    state.layout.bigDiceFaces = {state.dice[1], state.dice[2]};
    state.crapsRolled = false;
    // A come-out 7 or 11 returns with crapsRolled false and no row written; a come-out 6 sets
    // point 6, clears comeOut and falls through to record 6 in this roll's row.
    if (state.comeOut) {
        state.sevenOut = false;
        if (t == 7 || t == 11) return;
        if (isBoxNumber(t)) {
            state.point = t;
            state.comeOut = false;
        }
    }
    if (t == 2 || t == 3 || t == 12) state.crapsRolled = true;
    // Come-out craps stops here; craps during a point falls through and matches neither branch
    // below.
    if (state.comeOut && state.crapsRolled) return;
    if (!state.comeOut && t == 7) {
        state.sevenOut = true;
        sevenOutSweep(state);
    } else if (isBoxNumber(t)) {
        state.boxNumberAt[rollRow(state.rollsSinceLastPoint)] = t;
    }
}

// The settlement took the one-roll bets themselves; their cells go here,
// but for the centre bets the table lets stand.
void clearHumanOneRollBets(TableState& state) {
    HumanCells& c = state.cells;
    // Cells map to slots from firstSlot on, and a cell is kept while its slot still holds a stake.
    const auto clearDecided = [&state](int firstSlot, std::span<Cell> cells) {
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (state.human().bets[firstSlot + i].isZero()) cells[i].clear();
    };
    clearDecided(slot::anySeven, c.propBetAmnt);
    clearDecided(slot::big6, c.big6_8BetAmount);
    c.fieldBetAmount.clear();
    c.passComeBetAmount.clear();
    c.dontPassComeAmount.clear();
}

void passTheDice(TableState& state) {
    startComeOut(state);
    state.rollsSinceLastPoint = 0;
    state.rollsThisPlayer = 0;
    state.shooterSeat = (state.shooterSeat + 1) % seatCount;
    state.point = 0;
    // passTheDice runs inside settleRoll, before callTheRoll, so the 7 that ended the hand is
    // called as a seven-out.
    state.sevenOutCallDue = true;
}

}  // namespace

bool beginRoll(TableState& state) {
    // Refuses a second start while a roll is in progress; playRoll ignores the result.
    if (state.rollInProgress) return false;
    state.winLines.clear();
    state.lossLines.clear();
    for (SeatRecord& seat : state.seats) {
        seat.buyCommission = Money{};
        seat.bigLosses = 0;
    }
    state.bankrollWarned = false;
    state.layout.hideMarkers();
    state.rollInProgress = true;
    state.sentenceResult.reset();
    return true;
}

void abandonRoll(TableState& state) { state.rollInProgress = false; }

void throwDice(TableState& state, int die1, int die2) {
    // The counters go up before settlement, so the come-out roll runs with rollsSinceLastPoint
    // equal to 1.
    state.rollsSinceLastPoint += 1;
    state.rollsThisPlayer += 1;
    state.rollNumber += 1;
    state.dice[1] = die1;
    state.dice[2] = die2;
    // This roll's row tells only this roll's box number: a row last written
    // before a made point, or the shared last row of a very long hand, must
    // not move a come chip on a roll that is no box number.
    state.boxNumberAt[rollRow(state.rollsSinceLastPoint)] = 0;
    state.listeners.diceThrown();
}

void diceCameToRest(TableState& state) {
    const int n = numberIndexOf(state.total());
    if (n < 0) return;
    for (int seat = 0; seat < seatCount; ++seat) state.layout.removeChip(seat, slot::rightOdds + n);
}

void settleRoll(TableState& state) {
    showStatistics(state);
    evaluateDice(state);
    if (!state.sevenOut)
        for (int seat = 0; seat < seatCount; ++seat)
            if (state.seatInPlay(seat)) moveComeChip(state, seat);

    // The human's seat first.
    if (state.seated()) settleSeat(state, state.humanSeat);
    // Computer seats settle only when computersPlay is set, and always after the human's seat.
    if (state.computersPlay)
        for (int seat = 0; seat < seatCount; ++seat)
            if (seat != state.humanSeat) settleSeat(state, seat);

    clearHumanOneRollBets(state);
    if (state.sevenOut) passTheDice(state);
    if (state.crapsRolled && state.comeOut) {
        state.rollsSinceLastPoint = 0;
        state.sevenOut = false;
    }
}

void finishRoll(TableState& state) {
    const int t = state.total();
    if (t == 7) state.comeOut = true;
    // A come-out decision resets the count so the next roll counts as 1; a roll that set a point
    // has already left comeOut false and keeps its count.
    if (state.comeOut && (t == 2 || t == 3 || t == 7 || t == 11 || t == 12)) state.rollsSinceLastPoint = 0;
    describePlaceBetsForNextRoll(state);
    state.rollInProgress = false;
}

void moveComeChip(TableState& state, int seat) {
    // Come-out rolls move no come chip; otherwise the chip moves to the number in this roll's row,
    // 20 units right for each step of number index, and a don't come chip sits 15 units higher on
    // its free-odds slot.
    if (state.rollsSinceLastPoint == 1) return;
    const int n = numberIndexOf(state.boxNumberAt[rollRow(state.rollsSinceLastPoint)]);
    if (n < 0) return;
    const Point row = numberRow(seat);
    const Point place{row.x + 20 * n, row.y};
    const SeatRecord& own = state.seat(seat);
    if (own.bets[slot::dontCome] > Money{}) {
        state.layout.showChip(seat, {place.x, place.y - 15}, ChipKind::seatChip, slot::freeOddsOnNo + n);
        state.layout.hideChip(seat, slot::dontCome);
    } else if (own.bets[slot::comeBox] > Money{}) {
        state.layout.showChip(seat, place, ChipKind::seatChip, slot::rightOdds + n);
        state.layout.hideChip(seat, slot::comeBox);
    }
}

bool closeMadePoint(TableState& state) {
    // The roll that sets the point runs with a count of 1, so this guard keeps it from counting as
    // made.
    if (state.rollsSinceLastPoint <= 1 || state.total() != state.point) return false;
    state.point = 0;
    state.rollsSinceLastPoint = 0;
    for (int seat = 0; seat < seatCount; ++seat) {
        for (int s : {slot::passLine, slot::dontPass}) {
            state.layout.removeChip(seat, s);
            state.seat(seat).bets[s] = Money{};
        }
    }
    return true;
}

}  // namespace rollwell

#include "engine/roll_call.h"

namespace rollwell {

void playRoll(TableState& state, int die1, int die2) {
    beginRoll(state);
    throwDice(state, die1, die2);
    diceCameToRest(state);
    settleRoll(state);
    callTheRoll(state);
    finishRoll(state);
}

}  // namespace rollwell
