// A warm table settles rolls without touching the heap, nor does a
// strategy's session bet and settle them: counts every allocation made while
// thousands of fully bet rolls are settled.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/random_source.h"
#include "engine/roll_cycle.h"
#include "engine/table_state.h"
#include "strategy/strategy_session.h"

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

// Keeps every panel at work: line bets with odds and lay odds, come bets,
// place bets pressed, buy and lay bets doubled after a loss, the field, and
// a bet drawn as the computer players draw theirs.
Strategy busyStrategy() {
    const auto bet = [](BetKind kind) {
        BetRule rule;
        rule.kind = kind;
        return rule;
    };
    const auto everyNumber = [&](BetKind first) {
        BetRule rule = bet(first);
        rule.numberGroup = true;
        rule.numbers.numbers.fill(true);
        return rule;
    };
    Strategy s;
    s.table = TableKind::casino;
    s.odds = OddsMultiple::x345;
    s.takeOdds = true;
    s.layOdds = true;
    BetRule come = bet(BetKind::come);
    come.when.mostComeBets = 2;
    BetRule place = everyNumber(BetKind::place4);
    place.press = {Press::Way::addUnit, 3};
    BetRule buy = bet(BetKind::buy4);
    buy.progression = {Progression::Way::martingale, 8};
    BetRule lay = bet(BetKind::lay10);
    lay.progression = {Progression::Way::martingale, 8};
    BetRule draw;
    draw.computerDraw = true;
    s.bets = {bet(BetKind::pass), bet(BetKind::dontPass), come, bet(BetKind::dontCome), place, buy, lay,
              bet(BetKind::field), draw};
    return s;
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
    const long tableAllocations = allocations;

    const Strategy busy = busyStrategy();
    SeededRandom chance(7);
    RandomDice dice(chance);
    StrategySession session(busy, Money::dollars(1'000'000'000), chance);
    auto strategyRoll = [&] {
        if (!session.bet() || !session.roll(dice.nextDice())) std::abort();
    };
    for (int i = 0; i < 5000; ++i) strategyRoll();
    allocations = 0;
    counting = true;
    for (int i = 0; i < 20000; ++i) strategyRoll();
    counting = false;
    std::printf("allocations in 20000 warm rolls of a strategy: %ld\n", allocations);
    return tableAllocations == 0 && allocations == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
