/*
 * Checks TableLayout, the set of chip pictures held per seat and slot, together with the twelve
 * numbered win and loss piles and the puck. Some tests drive the layout directly, while others
 * roll through the TableTest fixture and watch chips follow their bets from box to number or off
 * the table. A layout told to stop keeping pictures must take every show and hide call and leave
 * nothing shown once hidden. Pile places and puck positions are pinned to exact pixel coordinates.
 */
#include "engine/table_layout.h"

#include "table_fixture.h"

namespace rollwell::engine_tests {
namespace {

// Only the named slot's chip is hidden; lastRemovedChip reports where that chip stood, (412, 530),
// not the buy marker that is still shown.
TEST(TableLayoutChips, RemoveChipHidesItAndRemembersWhereItStood) {
    TableLayout layout;
    layout.showChip(3, {412, 530}, ChipKind::placeMarker, slot::place + 1);
    layout.showChip(3, {600, 540}, ChipKind::buyMarker, slot::buy + 1);
    layout.removeChip(3, slot::place + 1);
    EXPECT_FALSE(layout.chip(3, slot::place + 1).shown);
    EXPECT_TRUE(layout.chip(3, slot::buy + 1).shown);
    EXPECT_EQ(layout.lastRemovedChip().x, 412);
    EXPECT_EQ(layout.lastRemovedChip().y, 530);
}

// Every seat and chip index is filled first, so the single hideAllChips call must reach all of
// them.
TEST(TableLayoutChips, HideAllChipsClearsEverySeat) {
    TableLayout layout;
    for (int seat = 0; seat < seatCount; ++seat)
        for (int chip = 0; chip < chipCount; ++chip) layout.showChip(seat, {chip, seat}, ChipKind::seatChip, chip);
    layout.hideAllChips();
    for (int seat = 0; seat < seatCount; ++seat)
        for (int chip = 0; chip < chipCount; ++chip) EXPECT_FALSE(layout.chip(seat, chip).shown) << seat << "/" << chip;
}

// The simulator's table keeps no pictures: nothing it is told shows a chip
// or a pile, and hiding stays safe.
TEST(TableLayoutChips, ATableThatKeepsNoPicturesShowsNothing) {
    // Show, remove and hide calls on every seat must go through without effect on what can be seen
    // once the hides run.
    TableLayout layout;
    layout.stopKeepingPictures();
    EXPECT_FALSE(layout.keepsPictures());
    for (int seat = 0; seat < seatCount; ++seat) {
        for (int chip = 0; chip < chipCount; ++chip) layout.showChip(seat, {chip, seat}, ChipKind::seatChip, chip);
        layout.removeChip(seat, slot::place);
        layout.hideChip(seat, slot::comeBox);
        layout.showWinMarkers(seat);
        layout.showLossMarkers(seat, 2);
    }
    layout.hideMarkers();
    layout.hideAllChips();
    for (int seat = 0; seat < seatCount; ++seat)
        for (int chip = 0; chip < chipCount; ++chip) EXPECT_FALSE(layout.chip(seat, chip).shown) << seat << "/" << chip;
    // Pile indices run from 1 to 12 and both pictures of each are checked.
    for (int i = 1; i <= 12; ++i) {
        EXPECT_FALSE(layout.primaryMarker(i).shown) << i;
        EXPECT_FALSE(layout.alternateMarker(i).shown) << i;
    }
}

TEST(TableLayoutMarkers, PilesStandAtTheirPlacesWithTheirSeatsChips) {
    struct Case {
        int index;
        int primarySeat;
        Point primary;
        int alternateSeat;
        Point alternate;
    };
    // Indices 1 to 6 are each seat's own pile, with the alternate 10 px to the side. Indices 7 to
    // 12 are middle piles whose primary belongs to seats 1, 2 and 6 and whose alternate belongs to
    // seats 3, 4 and 5. The second row sits 10 px lower, for example 7 at (456, 503) and 10 at
    // (456, 513).
    const Case cases[] = {
        {1, 1, {243, 560}, 1, {243, 570}}, {2, 2, {271, 504}, 2, {281, 504}},
        {3, 3, {730, 504}, 3, {740, 504}}, {4, 4, {764, 564}, 4, {764, 574}},
        {5, 5, {651, 640}, 5, {661, 640}}, {6, 6, {297, 640}, 6, {307, 640}},
        {7, 1, {456, 503}, 3, {541, 503}}, {8, 2, {466, 503}, 4, {551, 503}},
        {9, 6, {476, 503}, 5, {561, 503}}, {10, 1, {456, 513}, 3, {541, 513}},
        {11, 2, {466, 513}, 4, {551, 513}}, {12, 6, {476, 513}, 5, {561, 513}},
    };
    TableLayout layout;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const WinLossMarker& p = layout.primaryMarker(c.index);
        const WinLossMarker& a = layout.alternateMarker(c.index);
        // seatOfNumber turns the seat numbers in the table into the values the layout stores.
        EXPECT_EQ(p.seatPicture, seatOfNumber(c.primarySeat));
        EXPECT_EQ(p.place.x, c.primary.x);
        EXPECT_EQ(p.place.y, c.primary.y);
        EXPECT_EQ(a.seatPicture, seatOfNumber(c.alternateSeat));
        EXPECT_EQ(a.place.x, c.alternate.x);
        EXPECT_EQ(a.place.y, c.alternate.y);
        EXPECT_FALSE(p.shown);
        EXPECT_FALSE(a.shown);
    }
}

TEST(TableLayoutMarkers, LossPilesGoToTheMiddleByTheSeatsSide) {
    struct Case {
        int seat;
        bool primary;
        int first;
    };
    // Seats 1, 2 and 6 use the primary middle piles, seats 3, 4 and 5 the alternates. With a count
    // of 2 the pile three indices on is shown too, so seat 6 shows primary 9 and 12.
    const Case cases[] = {{1, true, 7}, {2, true, 8}, {6, true, 9}, {3, false, 7}, {4, false, 8}, {5, false, 9}};
    for (const Case& c : cases) {
        for (int count : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "seat " << c.seat << ", count " << count);
            TableLayout layout;
            layout.showLossMarkers(seatOfNumber(c.seat), count);
            for (int i = 1; i <= 12; ++i) {
                // This is the only index that may be shown; every other pile, on both sides, must
                // stay hidden.
                const bool expected = i == c.first || (count == 2 && i == c.first + 3);
                EXPECT_EQ(layout.primaryMarker(i).shown, c.primary && expected) << i;
                EXPECT_EQ(layout.alternateMarker(i).shown, !c.primary && expected) << i;
            }
        }
    }
}

TEST(TableLayoutMarkers, WinPilesGoToTheSeatAndAllPilesHideTogether) {
    TableLayout layout;
    // A win shows both pictures of the seat's own pile: seat 4 lights index 4 and nothing else.
    layout.showWinMarkers(seatOfNumber(4));
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(layout.primaryMarker(i).shown, i == 4) << i;
        EXPECT_EQ(layout.alternateMarker(i).shown, i == 4) << i;
    }
    layout.showLossMarkers(2, 2);
    // One call must hide the loss piles and the win piles together.
    layout.hideMarkers();
    for (int i = 1; i <= 12; ++i) {
        EXPECT_FALSE(layout.primaryMarker(i).shown) << i;
        EXPECT_FALSE(layout.alternateMarker(i).shown) << i;
    }
}

// With the puck off it rests at (315, 510). With it on, x is 338 plus 20 per number index at y
// 508, so index 4 sits at 418.
TEST(TableLayoutPuck, OffRestsBesideTheNumbersAndOnSitsOverThePoint) {
    Puck puck;
    EXPECT_EQ(puck.place().x, 315);
    EXPECT_EQ(puck.place().y, 510);
    const int expectedX[] = {338, 358, 378, 398, 418, 438};
    for (int n = 0; n < 6; ++n) {
        puck.on = true;
        puck.numberIndex = n;
        EXPECT_EQ(puck.place().x, expectedX[n]) << n;
        EXPECT_EQ(puck.place().y, 508) << n;
    }
}

using ChipsOnTheTable = TableTest;

TEST_F(ChipsOnTheTable, PuckFollowsThePointThroughARoll) {
    // A come-out 9 sets the point; the 9 is number index 4, so the puck moves to 418.
    rollTotal(9);
    EXPECT_TRUE(table.layout.puck.on);
    EXPECT_EQ(table.layout.puck.place().x, 418);
    // Making the point turns the puck off, and a 10 followed by a seven-out leaves it off and back
    // at its resting x.
    rollTotal(9);
    EXPECT_FALSE(table.layout.puck.on);
    rollTotal(10);
    rollTotal(7);
    EXPECT_FALSE(table.layout.puck.on);
    EXPECT_EQ(table.layout.puck.place().x, 315);
}

TEST_F(ChipsOnTheTable, ComeBetTravellingToNineShowsItsChipEightyPixelsAlongTheNumberRow) {
    // Seat 0 and seat 3 are both checked, so the move must work for the human seat and for a
    // computer seat.
    for (int seat : {0, 3}) {
        SCOPED_TRACE(seat);
        resetTable();
        rollTotal(5);
        bet(slot::comeBox, seat) = dollars(10);
        showChip(slot::comeBox, seat);

        rollTotal(9);

        // With a point of 5 on, a come bet rolled to 9 takes the right-odds chip slot for index 4
        // and shows a plain seat chip there.
        const ChipPicture& chip = table.layout.chip(seat, slot::rightOdds + 4);
        EXPECT_TRUE(chip.shown);
        EXPECT_EQ(chip.x, numberRow(seat).x + 80);
        EXPECT_EQ(chip.y, numberRow(seat).y);
        EXPECT_EQ(chip.kind, ChipKind::seatChip);
        EXPECT_FALSE(chipShown(slot::comeBox, seat));
    }
}

TEST_F(ChipsOnTheTable, DontComeChipMovesAboveTheRowAndGoesFirstWhenBothBetsAreUp) {
    rollTotal(5);
    bet(slot::dontCome) = dollars(10);
    bet(slot::comeBox) = dollars(10);
    showChip(slot::dontCome);
    showChip(slot::comeBox);

    rollTotal(9);

    // The don't come chip takes the free-odds-on-No slot for the 9, 15 px above the row. The come
    // bet's number slot stays empty and its box chip stays shown.
    const ChipPicture& dontChip = table.layout.chip(human, slot::freeOddsOnNo + 4);
    EXPECT_TRUE(dontChip.shown);
    EXPECT_EQ(dontChip.x, numberRow(human).x + 80);
    EXPECT_EQ(dontChip.y, numberRow(human).y - 15);
    EXPECT_EQ(dontChip.kind, ChipKind::seatChip);
    EXPECT_FALSE(chipShown(slot::dontCome));
    EXPECT_FALSE(chipShown(slot::rightOdds + 4));
    EXPECT_TRUE(chipShown(slot::comeBox));
}

TEST_F(ChipsOnTheTable, ThePassLineChipStaysOnTheLineWhenThePointIsSet) {
    // On the come-out the box bet is the pass line, and its chip stays on the line instead of
    // moving to the 9.
    placeComeBox(dollars(10));
    showChip(slot::passLine);
    rollTotal(9);
    EXPECT_TRUE(chipShown(slot::passLine));
    EXPECT_FALSE(chipShown(slot::rightOdds + 4));
}

TEST_F(ChipsOnTheTable, ChipsOnTheNumberRolledComeOffForEverySeat) {
    rollTotal(5);
    for (int seat = 0; seat < seatCount; ++seat) {
        showChip(slot::rightOdds + 2, seat);
        showChip(slot::rightOdds + 3, seat);
    }
    // With point 5 on, a 6 clears the index-2 number chips at every seat and leaves the index-3
    // ones, those on the 8, untouched.
    rollTotal(6);
    for (int seat = 0; seat < seatCount; ++seat) {
        EXPECT_FALSE(chipShown(slot::rightOdds + 2, seat)) << seat;
        EXPECT_TRUE(chipShown(slot::rightOdds + 3, seat)) << seat;
    }
}

// A come bet that wins on an 11 stays no chip on any number, even when the
// same roll index once saw a box number before the point was made.
TEST_F(ChipsOnTheTable, AComeBetWinningOnElevenAfterAMadePointLeavesNoChipOnANumber) {
    rollTotal(6);
    rollTotal(8);  // row 2 saw an 8
    rollTotal(6);  // point made
    rollTotal(5);  // new point
    bet(slot::comeBox) = dollars(10);
    showChip(slot::comeBox);

    rollTotal(11);  // row 2 again, no box number

    EXPECT_EQ(winLine(0), "Come Line - $10.00 (Bet - $10.00)");
    // The winning come bet must leave none of the six number slots showing a chip.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(chipShown(slot::rightOdds + i)) << i;
}

}  // namespace
}  // namespace rollwell::engine_tests
