/*
 * Checks how the human's bets go down from the amount panel: each family's slot, amount cell, chip
 * and money on the table, and the amount rules that raise, multiply or refuse. It also covers the
 * sounds, buy commissions across rolls and don't come bets taken back. Later tests place the same
 * bets by dollars uncounted, and by checkBet plus putDownUncounted, then compare each table field
 * by field with the one placed by label. Every case reseats the human so no earlier bet carries
 * over.
 */
#include "bets/human_placement.h"

#include "bets/no_bets.h"
#include "engine/settlement.h"
#include "bets_fixture.h"

namespace rollwell {
namespace {

using HumanPlacement = BetsTest;

// One placement: the panel row and the label clicked, and the slot, amount, cell text and chip
// expected after it.
struct FamilyCase {
    const char* name;
    Family family;
    int row;
    int label;  // amount label clicked, unit $2 (a buy row offers $20 a unit)
    int slot;
    int amount;  // on the slot after the amount rules
    // Picks the one HumanCells field this family writes.
    Cell (*cell)(const HumanCells&);
    const char* shown;
    int chipId;
    Point chipAt;  // seat 1
    ChipKind kind;
};

// On a freshly seated table the placed bet is the only money on the table, so moneyOnTable equals
// the slot amount.
void expectPlaced(const FamilyCase& c, const TableState& table, int seat) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(table.seat(seat).bets[c.slot], dollars(c.amount));
    EXPECT_EQ(c.cell(table.cells), c.shown);
    const ChipPicture& chip = table.layout.chip(seat, c.chipId);
    EXPECT_TRUE(chip.shown);
    EXPECT_EQ(chip.x, c.chipAt.x);
    EXPECT_EQ(chip.y, c.chipAt.y);
    EXPECT_EQ(chip.kind, c.kind);
    EXPECT_EQ(table.seat(seat).moneyOnTable, dollars(c.amount));
}

// With a $2 unit the labels give: pass line $6; place 4 at $6 raised to $10 while place 6 keeps
// $6; buy 10 at one $20 buy unit; hard 8 $4; horn one unit times four, $8; big 8 five units, $10;
// field $4; don't pass $8.
TEST_F(HumanPlacement, EachAmountFamilyFillsItsSlotCellAndChipOnTheComeOut) {
    const FamilyCase cases[] = {
        {"pass line",
         Family::passCome,
         0,
         3,
         1,
         6,
         [](const HumanCells& c) { return c.passComeBetAmount; },
         "$ 6.00",
         0,
         {279, 572},
         ChipKind::seatChip},
        {"place 4 raised",
         Family::place,
         0,
         3,
         8,
         10,
         [](const HumanCells& c) { return c.placeBetAmount[0]; },
         "$ 10.00",
         8,
         {331, 539},
         ChipKind::placeMarker},
        {"place 6 kept",
         Family::place,
         2,
         3,
         10,
         6,
         [](const HumanCells& c) { return c.placeBetAmount[2]; },
         "$ 6.00",
         10,
         {371, 539},
         ChipKind::placeMarker},
        {"buy 10",
         Family::buy,
         5,
         1,
         19,
         20,
         [](const HumanCells& c) { return c.buyBetAmount[5]; },
         "$ 20.00",
         19,
         {431, 539},
         ChipKind::buyMarker},
        {"hard 8",
         Family::proposition,
         6,
         2,
         26,
         4,
         [](const HumanCells& c) { return c.propBetAmnt[6]; },
         "$ 4.00",
         26,
         {515, 524},
         ChipKind::seatChip},
        {"horn four times",
         Family::proposition,
         3,
         1,
         23,
         8,
         [](const HumanCells& c) { return c.propBetAmnt[3]; },
         "$ 8.00",
         23,
         {506, 604},
         ChipKind::seatChip},
        {"big 8",
         Family::bigSixEight,
         1,
         5,
         32,
         10,
         [](const HumanCells& c) { return c.big6_8BetAmount[1]; },
         "$ 10.00",
         32,
         {304, 586},
         ChipKind::seatChip},
        {"field",
         Family::field,
         0,
         2,
         33,
         4,
         [](const HumanCells& c) { return c.fieldBetAmount; },
         "$ 4.00",
         33,
         {318, 578},
         ChipKind::seatChip},
        {"don't pass",
         Family::dontPassCome,
         0,
         4,
         34,
         8,
         [](const HumanCells& c) { return c.dontPassComeAmount; },
         "$ 8.00",
         34,
         {294, 540},
         ChipKind::seatChip},
    };
    for (const FamilyCase& c : cases) {
        seatHuman(0);
        panel.openFamily = c.family;
        openAmountPanel(table, panel, c.row, false);
        // A click records the label as chosenAmount and places the bet at once.
        EXPECT_EQ(clickAmountLabel(table, panel, c.label), Refusal::none) << c.name;
        EXPECT_EQ(panel.chosenAmount, c.label);
        expectPlaced(c, table, human);
        // The money cell has no blank after the dollar sign, unlike the bet cells: $10 shows as
        // "$10.00".
        EXPECT_EQ(table.cells.moneyOnTableCell, "$" + dollars(c.amount).plainText() + ".00");
    }
}

// Once a 9 sets the point, the same two families land on the come slot 1 and the don't come slot
// 35, each with its own chip.
TEST_F(HumanPlacement, WithAPointOnTheLineFamiliesBetComeAndDontCome) {
    const FamilyCase cases[] = {
        {"come",
         Family::passCome,
         0,
         2,
         1,
         4,
         [](const HumanCells& c) { return c.passComeBetAmount; },
         "$ 4.00",
         1,
         {310, 562},
         ChipKind::seatChip},
        {"don't come",
         Family::dontPassCome,
         0,
         5,
         35,
         10,
         [](const HumanCells& c) { return c.dontPassComeAmount; },
         "$ 10.00",
         35,
         {300, 523},
         ChipKind::seatChip},
    };
    for (const FamilyCase& c : cases) {
        seatHuman(0);
        rollTotal(9);
        ASSERT_FALSE(table.comeOut);
        panel.openFamily = c.family;
        openAmountPanel(table, panel, 0, false);
        clickAmountLabel(table, panel, c.label);
        expectPlaced(c, table, human);
    }
    // The last case, the $10 don't come, is what dontComePlaced records.
    EXPECT_EQ(table.seat(human).dontComePlaced, dollars(10));
}

TEST_F(HumanPlacement, ChipsGoToTheHumansOwnSeat) {
    // From seat 3 the place 10 marker is drawn at seat 3's position, and seat 1 shows no chip for
    // that slot.
    seatHuman(3);
    ASSERT_EQ(placeAmount(Family::place, 5, 10), Refusal::none);
    const ChipPicture& marker = chip(slot::place + 5);
    EXPECT_TRUE(marker.shown);
    EXPECT_EQ(marker.x, 584 + 100);
    EXPECT_EQ(marker.y, 530 + 5);
    EXPECT_FALSE(table.layout.chip(1, slot::place + 5).shown);
}

TEST_F(HumanPlacement, TheHornTakesFourTimesTheChosenAmount) {
    // With a $5 unit, label 1 on the horn row puts 4 × $5 = $20 in the slot, and the cell shows
    // that total.
    chooseBetUnit(table, panel, "  $ 5.00");
    panel.openFamily = Family::proposition;
    openAmountPanel(table, panel, 3, false);
    clickAmountLabel(table, panel, 1);
    EXPECT_EQ(bet(slot::horn), dollars(20));
    EXPECT_EQ(table.cells.propBetAmnt[3], "$ 20.00");
}

TEST_F(HumanPlacement, ASecondAmountReplacesTheFirst) {
    panel.openFamily = Family::field;
    openAmountPanel(table, panel, 0, false);
    // $4 and then $10 on the field leave $10, not $14, and the stats money cell shows $10.
    clickAmountLabel(table, panel, 2);
    clickAmountLabel(table, panel, 5);
    EXPECT_EQ(bet(slot::field), dollars(10));
    EXPECT_EQ(table.cells.fieldBetAmount, "$ 10.00");
    EXPECT_EQ(table.cells.statsInfo[3], "$10");
}

TEST_F(HumanPlacement, RaisingAPlaceBetSoundsChosenAfterTheClick) {
    panel.openFamily = Family::place;
    // Opening with true logs min; the $2 on the 4 is raised to $5, which adds chosen after select,
    // while the place 6 at $6 needs no raise and logs select alone.
    openAmountPanel(table, panel, 0, true);
    clickAmountLabel(table, panel, 1);
    EXPECT_EQ(sounds.played, (std::vector<SoundEffect>{SoundEffect::min, SoundEffect::select, SoundEffect::chosen}));
    sounds.played.clear();
    openAmountPanel(table, panel, 2, false);
    clickAmountLabel(table, panel, 3);
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::select});
}

// Each refused text leaves every slot, chip and the stats money cell untouched: $0 and $251 are
// out of range, $19 is under a buy unit, text without a dollar sign or point is unreadable, odds
// and lay families are not placed from this panel, and place row 6 does not exist.
TEST_F(HumanPlacement, AmountsThePanelsDoNotOfferAndUnreadableTextsChangeNothing) {
    struct Case {
        Family family;
        int row;
        const char* label;
        Refusal refusal;
    };
    const Case cases[] = {
        {Family::field, 0, "$ 0.00", Refusal::amountOutOfRange},
        {Family::field, 0, " 5 Bet Units  =  $ 251.00", Refusal::amountOutOfRange},
        {Family::proposition, 3, "$ 251.00", Refusal::amountOutOfRange},
        {Family::buy, 0, "$ 19.00", Refusal::amountOutOfRange},
        {Family::place, 1, "5 Bet Units = 10.00", Refusal::unreadableAmount},
        {Family::place, 1, " 5 Bet Units  =  $ 10", Refusal::unreadableAmount},
        {Family::rightOdds, 1, "$ 10.00", Refusal::notFromAmountPanel},
        {Family::freeOddsOnNo, 1, "$ 10.00", Refusal::notFromAmountPanel},
        {Family::layNo, 1, "$ 20.00", Refusal::notFromAmountPanel},
        {Family::place, 6, "$ 10.00", Refusal::noSuchBet},
    };
    for (const Case& c : cases) {
        seatHuman(0);
        panel.openFamily = c.family;
        // openRow is set directly, with no panel opened, so placeChosenAmount is tried on its own.
        panel.openRow = c.row;
        EXPECT_EQ(placeChosenAmount(table, panel, c.label), c.refusal) << c.label;
        for (int s = 0; s < betSlotLimit; ++s) EXPECT_EQ(bet(s), Money{}) << c.label << " slot " << s;
        for (int id = 0; id < chipCount; ++id) EXPECT_FALSE(chip(id).shown) << c.label << " chip " << id;
        EXPECT_TRUE(table.cells.statsInfo[3].empty()) << c.label;
    }
    // $250 is still taken on a buy row and shows a $12 commission due.
    panel.openFamily = Family::buy;
    panel.openRow = 0;
    EXPECT_EQ(placeChosenAmount(table, panel, "$ 250.00"), Refusal::none);
    EXPECT_EQ(table.cells.buyCommissionDue[0], "$ 12.00");
}

TEST_F(HumanPlacement, ABuyCommissionIsChargedOnceOnTheFirstRoll) {
    // The $20 buy 6 owes $1, shown as due until the first roll.
    ASSERT_EQ(placeAmount(Family::buy, 2, 20), Refusal::none);
    EXPECT_EQ(table.cells.buyCommissionDue[2], "$ 1.00");

    rollTotal(8);  // the point: the buy 6 stands, its commission is charged
    EXPECT_EQ(result(), dollars(-1));
    EXPECT_EQ(lossLine(48), "Buy Commissions --- $1");
    EXPECT_EQ(table.cells.buyCommissionDue[2], "Paid");

    rollTotal(5);
    EXPECT_EQ(result(), Money{});
    EXPECT_TRUE(lossLine(48).empty());

    rollTotal(6);  // 6 to 5 on $20, and the paid commission goes with the bet
    EXPECT_EQ(result(), dollars(24));
    EXPECT_EQ(winLine(slot::buy + 2), "Buy the 6 - $24.00 (Bet - $20.00)");
    EXPECT_TRUE(table.cells.buyCommissionDue[2].empty());
    // Overall: the $24 win less the $1 commission, $23.
    EXPECT_EQ(table.seat(human).overallResult, dollars(23));
}

TEST_F(HumanPlacement, ABuyBetWinningOnItsFirstRollStillPaysItsCommission) {
    // A $50 buy 6 owes $2; winning at once pays $60 at 6 to 5, and the commission comes off the
    // same roll.
    placeAmount(Family::buy, 2, 50);
    rollTotal(6);
    EXPECT_EQ(result(), dollars(60 - 2));
    EXPECT_EQ(lossLine(48), "Buy Commissions --- $2");
}

TEST_F(HumanPlacement, ARaisedPlaceBetPaysWholeDollars) {
    rollTotal(6);
    placeAmount(Family::place, 0, 2);  // $2 on the 4 becomes $5
    // The 4 pays $9 on $5, and the place cell is cleared once the bet is paid.
    rollTotal(4);
    EXPECT_EQ(result(), dollars(9));
    EXPECT_EQ(winLine(slot::place), "Place the 4 ---- $9.00 (Bet - $5.00)");
    EXPECT_TRUE(table.cells.placeBetAmount[0].empty());
}

// A don't come bet taken back must not keep the chip of an older don't bet
// on the number when that bet loses.
TEST_F(HumanPlacement, ADontComeTakenBackLeavesNoChipOnALostDontBet) {
    // With the point on 6, a $4 don't come travels to the 8 and shows its chip in the freeOddsOnNo
    // slot for the 8.
    rollTotal(6);
    placeAmount(Family::dontPassCome, 0, 4);
    rollTotal(8);
    ASSERT_EQ(travelled(travelledDont(3)), dollars(4));
    ASSERT_TRUE(chip(slot::freeOddsOnNo + 3).shown);

    // A new $2 don't come is taken back by noBetAmount before any roll.
    placeAmount(Family::dontPassCome, 0, 2);
    EXPECT_EQ(table.seat(human).dontComePlaced, dollars(2));
    noBetAmount(table, panel);
    EXPECT_EQ(table.seat(human).dontComePlaced, Money{});

    // The 8 loses the older $4 don't bet, and its chip goes with it.
    rollTotal(8);
    EXPECT_EQ(lossLine(36 + 3), "Don't on 8 - $4.00");
    EXPECT_FALSE(chip(slot::freeOddsOnNo + 3).shown);
}

}  // namespace
}  // namespace rollwell

namespace rollwell {
namespace {

// One placement run two ways below: family, row, dollars and whether the table is on the come-out;
// refused cases are kept to show that both ways refuse alike.
struct DollarsCase {
    const char* name;
    Family family;
    int row;
    int dollars;
    bool comeOut;
};
const DollarsCase dollarsCases[] = {
    {"pass line", Family::passCome, 0, 10, true},
    {"come", Family::passCome, 0, 10, false},
    {"don't pass", Family::dontPassCome, 0, 10, true},
    {"don't come", Family::dontPassCome, 0, 7, false},
    {"place 6 raised", Family::place, 2, 10, true},
    {"place 4", Family::place, 0, 10, true},
    {"buy 10 with commission", Family::buy, 5, 20, true},
    {"buy 5 of 250", Family::buy, 1, 250, true},
    {"horn four times", Family::proposition, 3, 1, true},
    {"any seven", Family::proposition, 0, 5, true},
    {"big 8", Family::bigSixEight, 1, 10, true},
    {"field", Family::field, 0, 10, true},
    {"out of range", Family::field, 0, 251, true},
    {"buy below twenty", Family::buy, 0, 19, true},
    {"no such row", Family::place, 6, 10, true},
    {"not an amount family", Family::layNo, 0, 10, true},
};

// The human's bets, chips and amount cells of two tables are the same.
void expectSameBets(const TableState& mine, const TableState& theirs, int human) {
    // Compares every slot, each chip's shown flag, x and kind, the don't come record and every
    // amount cell of the human.
    for (int s = 0; s < slotCount; ++s)
        EXPECT_EQ(mine.seat(human).bets[s], theirs.seat(human).bets[s]) << "slot " << s;
    for (int id = 0; id < chipCount; ++id) {
        EXPECT_EQ(mine.layout.chip(human, id).shown, theirs.layout.chip(human, id).shown) << "chip " << id;
        EXPECT_EQ(mine.layout.chip(human, id).x, theirs.layout.chip(human, id).x) << "chip " << id;
        EXPECT_EQ(mine.layout.chip(human, id).kind, theirs.layout.chip(human, id).kind) << "chip " << id;
    }
    EXPECT_EQ(mine.seat(human).dontComePlaced, theirs.seat(human).dontComePlaced);
    const HumanCells& a = mine.cells;
    const HumanCells& b = theirs.cells;
    EXPECT_EQ(a.passComeBetAmount, b.passComeBetAmount.text());
    EXPECT_EQ(a.dontPassComeAmount, b.dontPassComeAmount.text());
    EXPECT_EQ(a.fieldBetAmount, b.fieldBetAmount.text());
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(a.placeBetAmount[i], b.placeBetAmount[i].text()) << i;
        EXPECT_EQ(a.buyBetAmount[i], b.buyBetAmount[i].text()) << i;
        EXPECT_EQ(a.buyCommissionDue[i], b.buyCommissionDue[i].text()) << i;
    }
    for (int i = 0; i < 11; ++i) EXPECT_EQ(a.propBetAmnt[i], b.propBetAmnt[i].text()) << i;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(a.big6_8BetAmount[i], b.big6_8BetAmount[i].text()) << i;
}

// Placing whole dollars is placing the label that shows them: the same bet,
// cell, chip and commission, only the money on the table is left to count.
TEST_F(HumanPlacement, PlacingDollarsIsPlacingTheirLabelLeftUncounted) {
    for (const DollarsCase& c : dollarsCases) {
        SCOPED_TRACE(c.name);
        // Reseats and places the case either by its one-unit label or by dollars uncounted; the
        // uncounted way must leave money on the table at zero and the stats cell empty, then
        // showMoneyOnTable counts it so the two tables can be compared.
        auto placed = [&](bool byLabel) {
            seatHuman(0);
            table.comeOut = c.comeOut;
            panel.openFamily = c.family;
            panel.openRow = c.row;
            const Refusal refusal = byLabel ? placeChosenAmount(table, panel, amountLabelText(1, c.dollars))
                                            : placeDollarsUncounted(table, panel, c.dollars);
            if (!byLabel) {
                EXPECT_EQ(table.seat(human).moneyOnTable, Money{});
                EXPECT_TRUE(table.cells.statsInfo[3].empty());
                showMoneyOnTable(table, table.humanSeat);
            }
            return refusal;
        };
        const Refusal byLabel = placed(true);
        // Copied before the second run, since seatHuman overwrites the fixture's table in place.
        const auto labelTable = std::make_unique<TableState>(table);
        const Refusal byDollars = placed(false);
        EXPECT_EQ(byDollars, byLabel);
        expectSameBets(table, *labelTable, human);
        // Money on the table is compared only for a placed bet.
        if (byLabel == Refusal::none) {
            EXPECT_EQ(table.seat(human).moneyOnTable, labelTable->seat(human).moneyOnTable);
            EXPECT_EQ(table.cells.moneyOnTableCell, labelTable->cells.moneyOnTableCell.text());
        }
    }
}

// A bet checked once and put down later, and again once it is gone, is the
// bet placed by its dollars; a refused one, or one on the bar, whose slot
// moves with the point, is never checked.
TEST_F(HumanPlacement, ACheckedBetPutDownIsTheBetPlacedByItsDollars) {
    for (const DollarsCase& c : dollarsCases) {
        SCOPED_TRACE(c.name);
        seatHuman(0);
        table.comeOut = c.comeOut;
        panel.openFamily = c.family;
        panel.openRow = c.row;
        const Refusal refusal = placeDollarsUncounted(table, panel, c.dollars);
        // The bet placed by dollars, kept as the reference for the checked bet.
        const auto placedTable = std::make_unique<TableState>(table);

        seatHuman(0);
        table.comeOut = c.comeOut;
        panel.openFamily = c.family;
        panel.openRow = c.row;
        // On a reseated table checkBet gives the slot and amount without placing; refused cases
        // and the don't pass/come family yield nothing.
        const std::optional<CheckedBet> checked = checkBet(table, panel, c.dollars);
        if (refusal != Refusal::none || c.family == Family::dontPassCome) {
            EXPECT_FALSE(checked);
            continue;
        }
        ASSERT_TRUE(checked);
        // checkBet alone leaves every slot empty.
        for (int s = 0; s < slotCount; ++s) EXPECT_TRUE(table.seat(human).bets[s].isZero()) << "checked, not placed";
        // Putting it down twice, with its slot cleared in between, shows the checked bet can be
        // put down again after it is gone and still matches the reference.
        for (int round = 0; round < 2; ++round) {
            putDownUncounted(table, *checked);
            EXPECT_EQ(table.seat(human).moneyOnTable, Money{});
            expectSameBets(table, *placedTable, human);
            table.seat(human).bets[checked->slot] = Money{};
        }
    }
}

// A label's text from its dollar sign on is what the cell shows, whether or
// not it is the plain form of its amount.
TEST_F(HumanPlacement, TheCellShowsTheLabelsOwnText) {
    struct Case {
        const char* label;
        const char* shown;
    };
    const Case cases[] = {
        {" 2 Bet Units  =  $ 10.00", "$ 10.00"},
        {"$ 10.00", "$ 10.00"},
        {"$  10.00", "$  10.00"},
        {"$ 010.00", "$ 010.00"},
        {"$ 10.50", "$ 10.50"},
    };
    // Each label puts $10 on the field; the cell copies the text from the dollar sign on, even "$
    // 010.00" or "$ 10.50", while the slot holds $10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        seatHuman(0);
        panel.openFamily = Family::field;
        panel.openRow = 0;
        ASSERT_EQ(placeChosenAmount(table, panel, c.label), Refusal::none);
        EXPECT_EQ(table.cells.fieldBetAmount, c.shown);
        EXPECT_EQ(bet(slot::field), dollars(10));
    }
}

}  // namespace
}  // namespace rollwell
