#include "players/computer_betting.h"

#include "bets/seat_placement.h"
#include "engine/random_source.h"

namespace rollwell {

namespace {

// The slot of one seat's bet: a draw of 1..33 remapped so that the seat
// never bets the place 6 or 8 or the horn, and takes at most one number bet a roll.
int computerBetSlot(ComputerBetting& memory, RandomSource& random, int seat, bool& numberBetTaken) {
    int s = random.pickRandom(33);
    if (s >= 4 && s <= 7) s = 23 + random.pickRandom(4); // a hard way
    if (s == 2 || s == 3) s = slot::comeBox;
    if (s == 10 || s == 11) s = slot::comeBox;          // never the place 6 or 8
    if (s == slot::horn) s = slot::field;
    if (s >= slot::place && s <= 19) {
        // One number bet a roll; a seat that already bet this number since
        // the come-out bets the field instead.
        if (numberBetTaken) {
            s += 12;
        } else {
            numberBetTaken = true;
            if (memory.numberBetMarker[s][seat])
                s = slot::field;
            else
                memory.numberBetMarker[s][seat] = true;
        }
    }
    return s;
}

}  // namespace

void placeComputerBets(TableState& state, ComputerBetting& memory, RandomSource& random) {
    if (state.rollsSinceLastPoint == 0) {
        for (int s = 1; s < 20; ++s)
            for (int seat = 0; seat < seatCount; ++seat)
                if (seat != state.humanSeat) memory.numberBetMarker[s][seat] = false;
    }
    bool numberBetTaken = false;
    for (int seat = 0; seat < seatCount; ++seat) {
        if (seat == state.humanSeat) continue;
        const int s = computerBetSlot(memory, random, seat, numberBetTaken);
        int amount = random.pickRandom(50);
        amount = (amount + 9) / 10 * 10;
        state.seat(seat).bets[s] = Money::dollars(amount);
        const FamilyRow fr = *familyRowOfSlot(s);
        placeSeatBet(state, seat, fr.family, fr.row);
    }
}

}  // namespace rollwell
