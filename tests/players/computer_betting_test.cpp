#include "players/computer_betting.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>

#include "engine/random_source.h"

namespace rollwell {
namespace {

// One run of the computer players on a table with no bets: which slot each
// seat took and with how much.
struct BetsOfOneRun {
    std::array<int, seatCount> slotOf{};
    std::array<Money, seatCount> amountOf{};
};

class ComputerPlayers : public ::testing::Test {
protected:
    ComputerPlayers() : table(std::make_unique<TableState>()), random(20261213) {
        initTableState(*table, random);
        takeSeat(*table, 2);
    }

    BetsOfOneRun betOnce(int rollsSinceLastPoint) {
        for (SeatRecord& seat : table->seats) seat.bets.fill(Money{});
        table->rollsSinceLastPoint = rollsSinceLastPoint;
        placeComputerBets(*table, memory, random);
        BetsOfOneRun run;
        for (int seat = 0; seat < seatCount; ++seat) {
            for (int s = 0; s < slotCount; ++s) {
                if (table->seat(seat).bets[s].isZero()) continue;
                EXPECT_EQ(run.slotOf[seat], 0) << "seat " << seat << " placed two bets";
                run.slotOf[seat] = s;
                run.amountOf[seat] = table->seat(seat).bets[s];
            }
        }
        return run;
    }

    std::unique_ptr<TableState> table;
    SeededRandom random;
    ComputerBetting memory;
};

bool isNumberBet(int s) { return s >= slot::place && s <= 19; }

TEST_F(ComputerPlayers, EachComputerSeatPlacesOneRightSideBetOfTenToFiftyAndTheHumanNone) {
    std::map<std::int64_t, int> amounts;
    for (int n = 0; n < 20000; ++n) {
        const BetsOfOneRun run = betOnce(n % 3);
        int numberBets = 0;
        for (int seat = 0; seat < seatCount; ++seat) {
            const int s = run.slotOf[seat];
            if (seat == table->humanSeat) {
                EXPECT_EQ(s, 0);
                continue;
            }
            ASSERT_NE(s, 0) << "seat " << seat;
            const bool allowed = s == slot::comeBox || (s >= slot::place && s <= slot::field && s != 10 &&
                                                        s != 11 && s != slot::horn);
            EXPECT_TRUE(allowed) << "slot " << s;
            if (isNumberBet(s)) ++numberBets;
            amounts[run.amountOf[seat].wholeDollars()]++;
        }
        EXPECT_LE(numberBets, 1);
    }
    ASSERT_EQ(amounts.size(), 5u);
    for (const auto& [dollars, count] : amounts) {
        EXPECT_EQ(dollars % 10, 0);
        EXPECT_NEAR(count / 100000.0, 0.2, 0.01) << dollars;
    }
}

// The first computer seat of a run sees the draw of 33 with only its own
// remapping: the line 5 in 33, each hard way 2 in 33 (its own draw and a
// quarter of 4..7), the field 2 in 33.
TEST_F(ComputerPlayers, TheFirstSeatsDrawFollowsTheRemapping) {
    constexpr int runs = 66000;
    std::map<int, int> slots;
    for (int n = 0; n < runs; ++n) slots[betOnce(0).slotOf[0]]++;
    auto share = [&](int s) { return slots[s] / static_cast<double>(runs); };
    EXPECT_NEAR(share(slot::comeBox), 5.0 / 33, 0.006);
    for (int s = slot::hard4; s <= slot::hard10; ++s) EXPECT_NEAR(share(s), 2.0 / 33, 0.004) << s;
    EXPECT_NEAR(share(slot::field), 2.0 / 33, 0.004);
    EXPECT_NEAR(share(slot::place), 1.0 / 33, 0.003);
    EXPECT_NEAR(share(slot::buy + 2), 1.0 / 33, 0.003);
    EXPECT_EQ(slots.count(slot::place + 2), 0u);
    EXPECT_EQ(slots.count(slot::horn), 0u);
}

// A seat that took a number bet since the come-out bets the field when it
// draws that number first again; the come-out clears the memory.
TEST_F(ComputerPlayers, ANumberAlreadyBetSinceTheComeOutTurnsIntoTheField) {
    int repeatsSeen = 0;
    int freshAfterComeOut = 0;
    for (int n = 0; n < 20000; ++n) {
        const bool comeOut = n % 4 == 0;
        const ComputerBetting before = memory;
        const BetsOfOneRun run = betOnce(comeOut ? 0 : 2);
        for (int seat = 0; seat < seatCount; ++seat) {
            const int s = run.slotOf[seat];
            if (!isNumberBet(s)) continue;
            const auto kind = static_cast<std::size_t>(*kindInSlot(s));
            EXPECT_TRUE(memory.numberBetMarker[kind][seat]);
            if (comeOut && before.numberBetMarker[kind][seat]) ++freshAfterComeOut;
            EXPECT_TRUE(comeOut || !before.numberBetMarker[kind][seat]) << "seat " << seat << " slot " << s;
        }
        for (int seat = 0; seat < seatCount; ++seat) {
            if (run.slotOf[seat] == slot::field)
                for (int s = slot::place; s <= 19; ++s)
                    repeatsSeen += before.numberBetMarker[static_cast<std::size_t>(*kindInSlot(s))][seat] ? 1 : 0;
        }
    }
    EXPECT_GT(repeatsSeen, 0);
    EXPECT_GT(freshAfterComeOut, 0);
}

TEST_F(ComputerPlayers, AComputerBuyBetCarriesItsCommissionForTheRoll) {
    for (int n = 0; n < 5000; ++n) {
        for (SeatRecord& seat : table->seats) seat.computerBuyCommission.fill(Money{});
        const BetsOfOneRun run = betOnce(0);
        for (int seat = 0; seat < seatCount; ++seat) {
            const int s = run.slotOf[seat];
            if (s < slot::buy || s > 19) continue;
            // 5% cut down to whole dollars: 10 and 20 pay 0 or 1, 50 pays 2.
            const std::int64_t expected = run.amountOf[seat].wholeDollars() * 5 / 100;
            EXPECT_EQ(table->seat(seat).computerBuyCommission[s - slot::buy], Money::dollars(expected));
        }
    }
}

// At a casino a computer's line bet on a number gets single odds behind it
// (raised to pay whole dollars); on this game's own table, and on a
// come-out roll, none.
TEST_F(ComputerPlayers, CasinoRegularsBackTheirLineBetsWithSingleOdds) {
    constexpr int seat = 4;
    struct Case {
        const char* table;
        TableRules rules;
        bool comeOut;
        Money odds;
    };
    const Case cases[] = {
        {"casino, point on", casinoTable(), false, Money::dollars(15)},
        {"casino, come-out", casinoTable(), true, Money{}},
        {"Rollwell, point on", rollwellTable(), false, Money{}},
    };
    for (const Case& c : cases) {
        for (SeatRecord& s : table->seats) s.bets.fill(Money{});
        table->rules = c.rules;
        table->comeOut = c.comeOut;
        table->seat(seat).travelled[travelledPass(2)] = Money::dollars(12); // on the 6
        placeComputerBets(*table, memory, random);
        EXPECT_EQ(table->seat(seat).bets[slot::rightOdds + 2], c.odds) << c.table;
    }
}

}  // namespace
}  // namespace rollwell
