/*
 * Checks placeSeatBet, which takes the amount already in a seat's bet slot, applies the family's
 * amount rule to it and shows that seat's chip on the layout. Each case is traced through the kept
 * amount, the chip's spot and kind, and silence. The other tests cover a lay stake drawn from its
 * set win, families or rows that are not taken, and a computer seat's buy commission charged on
 * one roll only.
 */
#include "bets/seat_placement.h"

#include "bets_fixture.h"

namespace rollwell {
namespace {

using SeatPlacement = BetsTest;

TEST_F(SeatPlacement, EachFamilyShowsItsChipAndAppliesItsAmountRule) {
    struct Case {
        const char* name;
        Family family;
        int row;
        int slot;
        int amount;
        // The amount the slot holds once placed; only the place 6 case changes it, raising $10 to
        // $12.
        int kept;      // after the amount rule
        Point chipAt;  // seat 3: number row (575, 523)
        ChipKind kind;
    };
    const Case cases[] = {
        {"pass line", Family::passCome, 0, 1, 10, 10, {736, 522}, ChipKind::seatChip},
        {"right odds 5", Family::rightOdds, 1, 3, 20, 20, {595, 528}, ChipKind::oddsChip},
        {"place 4", Family::place, 0, 8, 30, 30, {575, 528}, ChipKind::placeMarker},
        {"place 6 raised", Family::place, 2, 10, 10, 12, {615, 528}, ChipKind::placeMarker},
        {"buy 10", Family::buy, 5, 19, 50, 50, {675, 528}, ChipKind::buyMarker},
        {"horn, not four times", Family::proposition, 3, 23, 20, 20, {506, 604}, ChipKind::seatChip},
        {"any craps", Family::proposition, 1, 21, 40, 40, {564, 564}, ChipKind::seatChip},
        {"big 6", Family::bigSixEight, 0, 31, 40, 40, {712, 586}, ChipKind::seatChip},
        {"field", Family::field, 0, 33, 10, 10, {660, 578}, ChipKind::seatChip},
        {"don't pass", Family::dontPassCome, 0, 34, 20, 20, {720, 520}, ChipKind::seatChip},
        {"free odds on no 6", Family::freeOddsOnNo, 2, 38, 15, 15, {625, 498}, ChipKind::oddsChip},
    };
    constexpr int seat = 2; // seat 3
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seatHuman(0);
        // The stake is written into the slot first, because placeSeatBet reads it from there
        // rather than taking an amount.
        table.seat(seat).bets[c.slot] = dollars(c.amount);
        placeSeatBet(table, seat, c.family, c.row);
        EXPECT_EQ(table.seat(seat).bets[c.slot], dollars(c.kept));
        // The pass line's slot 1 shows its chip under id 0, so the lookup maps it; every other
        // slot's chip id is its slot number.
        const ChipPicture& chip = table.layout.chip(seat, c.slot == 1 ? 0 : c.slot);
        EXPECT_TRUE(chip.shown);
        EXPECT_EQ(chip.x, c.chipAt.x);
        EXPECT_EQ(chip.y, c.chipAt.y);
        EXPECT_EQ(chip.kind, c.kind);
        // Placing for a computer seat plays no sound.
        EXPECT_TRUE(sounds.played.empty());
        if (c.family == Family::buy) {
            // A $50 buy on row 5 (buy 10) records a $2 commission against that row for the
            // computer seat.
            EXPECT_EQ(table.seat(seat).computerBuyCommission[c.row], dollars(2));
        }
    }
}

// The stake comes from the win the lay panel set, kept as money beside the cell.
TEST_F(SeatPlacement, ALayBetIsStakedFromTheWinItWasSetTo) {
    // Row 4's lay win of $20 is set before placing; the $30 stake and the $1.00 commission text
    // both come from it.
    table.humanLayWin[4] = dollars(20);
    placeSeatBet(table, human, Family::layNo, 4);
    EXPECT_EQ(bet(slot::lay + 4), dollars(30));
    EXPECT_EQ(table.cells.layCommissionDue[4], "$ 1.00");
    // The chip sits at offsets from the lay row's base point (331, 534): 88 more in x and 25 less
    // in y.
    EXPECT_EQ(chip(slot::lay + 4).x, 331 + 88);
    EXPECT_EQ(chip(slot::lay + 4).y, 534 - 25);
    EXPECT_EQ(chip(slot::lay + 4).kind, ChipKind::layMarker);
}

// Each pair is either no family or a row its family does not take; placing for seat 2 must then
// change no bet and show no chip.
TEST_F(SeatPlacement, UnknownFamiliesAndRowsDoNothing) {
    for (auto [f, row] : {std::pair{Family::none, 0}, std::pair{Family::place, 6}, std::pair{Family::proposition, 11},
                          std::pair{Family::passCome, 1}}) {
        // $7 on seat 1's place slot is a marker: a stray write while placing for seat 2 would
        // change it.
        table.seat(1).bets[slot::place] = dollars(7);
        placeSeatBet(table, 2, f, row);
        EXPECT_EQ(table.seat(1).bets[slot::place], dollars(7)) << familyCode(f) << " " << row;
        for (int id = 0; id < chipCount; ++id)
            EXPECT_FALSE(table.layout.chip(2, id).shown) << familyCode(f) << " " << row;
    }
}

TEST_F(SeatPlacement, AComputerBuyCommissionIsChargedOnTheRollItWasPlaced) {
    constexpr int seat = 3; // seat 4
    rollAfter(5, [&] {
        table.seat(seat).bets[slot::buy] = dollars(50);
        placeSeatBet(table, seat, Family::buy, 0);
    });
    EXPECT_EQ(table.lossLines.text(48, seat), "Buy Commissions --- $2");
    EXPECT_EQ(table.seat(seat).rollResult, dollars(-2));

    rollTotal(9);
    EXPECT_TRUE(table.lossLines.text(48, seat).empty());
    EXPECT_EQ(table.seat(seat).rollResult, Money{});

    rollTotal(4);  // buys at true odds: 2 to 1
    EXPECT_EQ(table.seat(seat).rollResult, dollars(100));
}

}  // namespace
}  // namespace rollwell
