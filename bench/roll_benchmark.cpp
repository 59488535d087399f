// Rolls settled per second on a table where every seat keeps a bet on every
// family it may bet. Run: build/bench/rollwell_bench
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/random_source.h"
#include "engine/roll_cycle.h"
#include "engine/table_state.h"

namespace rollwell {
namespace {

// Puts back whatever a roll decided, so every family is in play on every roll.
void keepEveryBetUp(TableState& t) {
    // Tops up only empty slots, so a bet that survived the last roll keeps its amount and nothing
    // is added on top of it.
    for (int seat = 0; seat < seatCount; ++seat) {
        const bool human = seat == t.humanSeat;
        auto up = [&](int s, Money amount) {
            if (t.seat(seat).bets[s].isZero()) t.seat(seat).bets[s] = amount;
        };
        up(slot::comeBox, Money::dollars(10));
        for (int i = 0; i < 6; ++i) {
            // The places at indexes 2 and 3 get $12, and the other four get $10.
            up(slot::place + i, Money::dollars(i == 2 || i == 3 ? 12 : 10));
            up(slot::buy + i, Money::dollars(20));
        }
        // Takes every slot numbered from anySeven through field inclusive, each at $5.
        for (int s = slot::anySeven; s <= slot::field; ++s) up(s, Money::dollars(5));
        // Only the human seat also gets the don't, odds, free odds and lay bets below.
        if (!human) continue;
        // On the come-out the don't bet goes on dontPass, and with a point on it goes on dontCome.
        up(t.comeOut ? slot::dontPass : slot::dontCome, Money::dollars(10));
        for (int i = 0; i < 6; ++i) {
            // Odds go only behind a number that holds a travelled pass bet, and only once a point
            // is on.
            if (!t.comeOut && !t.seat(seat).travelled[travelledPass(i)].isZero())
                up(slot::rightOdds + i, Money::dollars(10));
            if (!t.comeOut && !t.seat(seat).travelled[travelledDont(i)].isZero()) {
                t.freeOddsOnNoWin[i] = Money::dollars(10);
                up(slot::freeOddsOnNo + i, Money::dollars(20));
            }
            // A lay is set up only when its win cell is blank; the cell texts and the $40 bet are
            // filled together.
            if (t.cells.layWin[i].empty()) {
                t.cells.layWin[i] = "$ 20.00";
                t.cells.layBetAmount[i] = "$ 40.00";
                t.cells.layCommissionDue[i] = "$ 1.00";
                t.seat(seat).bets[slot::lay + i] = Money::dollars(40);
            }
        }
    }
}

void rollsSettled(benchmark::State& bench) {
    auto table = std::make_unique<TableState>();
    SeededRandom random(20261213);
    initTableState(*table, random);
    takeSeat(*table, 0);
    table->human().sessionBankroll = Money::dollars(1'000'000);
    for (auto _ : bench) {
        keepEveryBetUp(*table);
        // Each die is drawn separately from the same seeded source that set up the table, so a run
        // repeats the same rolls.
        const int d1 = random.pickRandom(6);
        const int d2 = random.pickRandom(6);
        playRoll(*table, d1, d2);
        // Keeps the roll's outcome observable, so the optimiser cannot drop the work of playRoll.
        benchmark::DoNotOptimize(table->lastCall);
    }
    // Each iteration settles one roll, so kIsRate dividing the iteration count by the elapsed time
    // gives rolls per second.
    bench.counters["rolls_per_second"] = benchmark::Counter(static_cast<double>(bench.iterations()),
                                                             benchmark::Counter::kIsRate);
}
BENCHMARK(rollsSettled);

}  // namespace
}  // namespace rollwell

BENCHMARK_MAIN();
