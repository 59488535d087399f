// What a session books: each kind's stakes and net, read from the table's
// decisions and commissions, and the result they add up to.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

#include "../support/given_dice.h"
#include "strategies.h"

namespace rollwell::testing {
namespace {

struct KindBooks {
    BetKind kind;
    std::int64_t wagered;
    std::int64_t net;
};

struct BooksCase {
    const char* name;
    std::function<Strategy()> strategy;
    std::vector<ThrownDice> dice;
    std::vector<KindBooks> books; // every other kind books nothing
    std::int64_t result;
};

void PrintTo(const BooksCase& c, std::ostream* os) { *os << c.name; }

class SessionBooks : public ::testing::TestWithParam<BooksCase> {};

TEST_P(SessionBooks, EachKindWhereItsBetsWereDecided) {
    const BooksCase& c = GetParam();
    const Strategy strategy = c.strategy();
    SeededRandom random(1);
    StrategySession session(strategy, Money::dollars(1000), random);
    for (ThrownDice d : c.dice) ASSERT_TRUE(session.bet() && session.roll(d));
    const SessionResult r = session.result();
    std::array<Money, betKindCount> wagered{};
    std::array<Money, betKindCount> net{};
    for (const KindBooks& b : c.books) {
        wagered[static_cast<std::size_t>(b.kind)] = Money::dollars(b.wagered);
        net[static_cast<std::size_t>(b.kind)] = Money::dollars(b.net);
    }
    for (const BetKindFacts& f : betCatalogue()) {
        EXPECT_EQ(r.wagered[static_cast<std::size_t>(f.kind)], wagered[static_cast<std::size_t>(f.kind)]) << f.title;
        EXPECT_EQ(r.net[static_cast<std::size_t>(f.kind)], net[static_cast<std::size_t>(f.kind)]) << f.title;
    }
    EXPECT_EQ(r.result, Money::dollars(c.result));
}

// Pass and one come bet with double odds, and $20 buying the 10, at the casino.
Strategy rightSideAtTheCasino() {
    BetRule come = betOf(BetKind::come);
    come.when.mostComeBets = 0;
    Strategy s = strategyOf(TableKind::casino, 10, {betOf(BetKind::pass), come, betOf(BetKind::buy10, 2)});
    s.takeOdds = true;
    s.odds = OddsMultiple::x2;
    return s;
}

// Don't pass laying double odds, and the 4 laid to win $20, on this game's table.
Strategy wrongSide() {
    Strategy s = strategyOf(TableKind::rollwell, 10, {betOf(BetKind::dontPass), betOf(BetKind::lay4, 2)});
    s.layOdds = true;
    s.odds = OddsMultiple::x2;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Strategies, SessionBooks,
    ::testing::Values(
        // The come bet on the 10 and the one in the come box on the seven-out
        // are come bets; each win of the buy bet pays its $1.
        BooksCase{"RightSideAtTheCasino",
                  rightSideAtTheCasino,
                  {easy(6), hard(10), easy(10), easy(7)},
                  {{BetKind::pass, 10, -10},
                   {BetKind::come, 20, 20},
                   {BetKind::odds6, 20, -20},
                   {BetKind::odds10, 20, 40},
                   {BetKind::buy10, 60, 58}},
                  88},
        // The lay's $1 is charged on the first roll it works, again once it
        // is laid anew after losing.
        BooksCase{"WrongSide",
                  wrongSide,
                  {easy(9), easy(5), easy(4), easy(7)},
                  {{BetKind::dontPass, 10, 10}, {BetKind::layOdds9, 30, 20}, {BetKind::lay4, 80, -22}},
                  8}),
    [](const ::testing::TestParamInfo<BooksCase>& info) { return std::string(info.param.name); });

// Strategies that bet more than their money allows, each way the bettor
// cuts a bet: every kind of panel, presses and progressions, and the draw.
struct Hungry {
    const char* name;
    Strategy strategy;
    std::int64_t bankroll;
};

std::vector<Hungry> hungryStrategies() {
    std::vector<Hungry> all;
    {
        BetRule pass = betOf(BetKind::pass);
        pass.progression.way = Progression::Way::martingale;
        Strategy s = strategyOf(TableKind::casino, 5, {pass});
        s.takeOdds = true;
        s.odds = OddsMultiple::x10;
        all.push_back({"martingale pass line with 10x odds", s, 100});
        s.stopWhenShort = true;
        all.push_back({"the same, stopping when short", s, 100});
    }
    {
        BetRule lays = groupOf(BetKind::lay4, {4, 5, 6, 8, 9, 10});
        lays.press.way = Press::Way::double_;
        all.push_back({"every number laid, pressed", strategyOf(TableKind::rollwell, 20, {lays}), 150});
    }
    {
        BetRule buys = whilePointOn(groupOf(BetKind::buy4, {4, 5, 6, 8, 9, 10}));
        buys.progression.way = Progression::Way::martingale;
        all.push_back({"every number bought, doubled", strategyOf(TableKind::rollwell, 25, {buys}), 200});
    }
    {
        BetRule draw;
        draw.computerDraw = true;
        all.push_back({"drawn as the computers draw", strategyOf(TableKind::casino, 5, {draw}), 60});
    }
    all.push_back({"centre bets",
                   strategyOf(TableKind::casino, 5,
                              {betOf(BetKind::horn), groupOf(BetKind::hard4, {4, 6, 8, 10}),
                               groupOf(BetKind::big6, {6, 8}, 3), betOf(BetKind::any7), betOf(BetKind::field, 2)}),
                   50});
    {
        Strategy s = strategyOf(TableKind::casino, 10, {betOf(BetKind::dontPass), betOf(BetKind::dontCome)});
        s.layOdds = true;
        s.odds = OddsMultiple::x10;
        all.push_back({"don't side laying 10x", s, 100});
    }
    for (Hungry& h : all) h.strategy.stop.rolls = 3000;
    return all;
}

// Plays sessions of each hungry strategy, telling `afterEach` of the
// session after each bet and each roll; returns how many ended broke.
int playHungry(const Hungry& h, const std::function<void(const StrategySession&)>& afterEach) {
    SeededRandom random(20261213);
    RandomDice dice(random);
    int broke = 0;
    for (int n = 0; n < 100; ++n) {
        StrategySession session(h.strategy, Money::dollars(h.bankroll), random);
        while (true) {
            const bool betting = session.bet();
            afterEach(session);
            if (!betting || !session.roll(dice.nextDice())) break;
            afterEach(session);
        }
        if (session.ended() == SessionEnd::broke) ++broke;
    }
    return broke;
}

TEST(HungryStrategies, NeverTakeTheMoneyLeftBelowNothing) {
    for (const Hungry& h : hungryStrategies()) {
        Money least = Money::dollars(h.bankroll);
        const int broke = playHungry(h, [&](const StrategySession& s) { least = std::min(least, s.moneyLeft()); });
        EXPECT_GE(least, Money{}) << h.name;
        // The money did run out, so the bets were cut or refused.
        EXPECT_GT(broke, 0) << h.name;
    }
}

TEST(HungryStrategies, BookAResultThatIsTheirKindsNetAndTheTables) {
    for (const Hungry& h : hungryStrategies()) {
        int rolls = 0;
        bool agree = true;
        playHungry(h, [&](const StrategySession& s) {
            const SessionResult r = s.result();
            const Money kindsNet = std::accumulate(r.net.begin(), r.net.end(), Money{});
            if (agree && (r.result != kindsNet || r.result != s.table().human().overallResult)) {
                agree = false;
                ADD_FAILURE() << h.name << " after " << r.rolls << " rolls: result " << r.result.plainText()
                              << ", kinds' net " << kindsNet.plainText() << ", the table's "
                              << s.table().human().overallResult.plainText();
            }
            ++rolls;
        });
        EXPECT_GT(rolls, 1000) << h.name;
    }
}

// One bet a roll as the computer players draw theirs, put down through the
// panels: never the place 6 or 8, the odds or the horn; $10 to $50, a buy
// at the panel's $20 at least.
TEST(DrawingStrategy, BetsOneDrawnBetARollLikeTheComputers) {
    BetRule draw;
    draw.computerDraw = true;
    Strategy s = strategyOf(TableKind::rollwell, 5, {draw});
    SeededRandom random(11);
    RandomDice dice(random);
    StrategySession session(s, Money::dollars(1'000'000), random);
    std::array<int, slotCount> drawn{};
    for (int n = 0; n < 5000; ++n) {
        const SeatRecord before = session.table().human();
        ASSERT_TRUE(session.bet());
        int changed = 0;
        for (int slot = 0; slot < slotCount; ++slot) {
            const Money amount = session.table().human().bets[slot];
            if (amount == before.bets[slot]) continue;
            ++changed;
            ++drawn[static_cast<std::size_t>(slot)];
            const Family f = factsOf(*kindInSlot(slot)).family;
            EXPECT_LE(amount, Money::dollars(50)) << slot;
            EXPECT_GE(amount, Money::dollars(f == Family::buy ? 20 : 10)) << slot;
        }
        EXPECT_LE(changed, 1);
        session.roll(dice.nextDice());
    }
    for (int slot = slot::comeBox; slot <= slot::field; ++slot) {
        const BetKind kind = *kindInSlot(slot);
        const bool never = factsOf(kind).family == Family::rightOdds || kind == BetKind::place6 ||
                           kind == BetKind::place8 || kind == BetKind::horn;
        if (never)
            EXPECT_EQ(drawn[static_cast<std::size_t>(slot)], 0) << factsOf(kind).title;
        else
            EXPECT_GT(drawn[static_cast<std::size_t>(slot)], 0) << factsOf(kind).title;
    }
}

}  // namespace
}  // namespace rollwell::testing
