// A warm table settles rolls without touching the heap: counts every
// allocation made while thousands of fully bet rolls are settled.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/random_source.h"
#include "engine/roll_cycle.h"
#include "engine/table_state.h"

namespace {
long allocations = 0;
bool counting = false;
}  // namespace

// The replacements pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace rollwell;

// Every seat keeps a bet on every family it may bet; the human also on the
// don't side, odds, lay odds and lay bets.
void keepEveryBetUp(TableState& t) {
    for (int seat = 0; seat < seatCount; ++seat) {
        auto up = [&](int s, std::int64_t dollars) {
            if (t.seat(seat).bets[s].isZero()) t.seat(seat).bets[s] = Money::dollars(dollars);
        };
        up(slot::comeBox, 10);
        for (int i = 0; i < 6; ++i) {
            up(slot::place + i, i == 2 || i == 3 ? 12 : 10);
            up(slot::buy + i, 20);
        }
        for (int s = slot::anySeven; s <= slot::field; ++s) up(s, 5);
        if (seat != t.humanSeat) continue;
        up(t.comeOut ? slot::dontPass : slot::dontCome, 10);
        for (int i = 0; i < 6; ++i) {
            if (!t.comeOut && !t.seat(seat).travelled[travelledPass(i)].isZero()) up(slot::rightOdds + i, 10);
            if (!t.comeOut && !t.seat(seat).travelled[travelledDont(i)].isZero()) {
                t.freeOddsOnNoWin[i] = Money::dollars(10);
                up(slot::freeOddsOnNo + i, 20);
            }
            if (t.cells.layWin[i].empty()) {
                t.cells.layWin[i] = "$ 20.00";
                t.cells.layBetAmount[i] = "$ 40.00";
                t.cells.layCommissionDue[i] = "$ 1.00";
                t.seat(seat).bets[slot::lay + i] = Money::dollars(40);
            }
            if (t.cells.buyCommissionDue[i].empty()) {
                t.cells.buyBetAmount[i] = "$ 20.00";
                t.cells.buyCommissionDue[i] = "$ 1.00";
            }
        }
    }
}

}  // namespace

int main() {
    auto table = std::make_unique<TableState>();
    SeededRandom random(7);
    initTableState(*table, random);
    takeSeat(*table, 0);
    auto roll = [&] {
        keepEveryBetUp(*table);
        const int d1 = random.pickRandom(6);
        const int d2 = random.pickRandom(6);
        playRoll(*table, d1, d2);
    };
    for (int i = 0; i < 5000; ++i) roll();
    counting = true;
    for (int i = 0; i < 20000; ++i) roll();
    counting = false;
    std::printf("allocations in 20000 warm rolls: %ld\n", allocations);
    return allocations == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
