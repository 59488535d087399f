/*
 * Checks that amountOfCell, reading a cell's kept amount, agrees with amountOfText reading that
 * cell's text. It does this for amounts set each of three ways, and for cells built from text
 * alone, including empty, padded and non-money texts.
 */
#include "bets/amount_text.h"

#include <gtest/gtest.h>

#include "engine/cell.h"

namespace rollwell {
namespace {

// A panel amount kept as a number reads exactly as its text would.
TEST(AmountOfCell, ReadsAsTheCellsTextReads) {
    // The amounts cover zero, negatives, fractions of a dollar and values past a billion dollars.
    const Money amounts[] = {Money::dollars(20),         Money::dollars(0),          Money::fromUnits(375000),
                             Money::fromUnits(1),        Money::dollars(-5),         Money::fromUnits(-5000),
                             Money::dollars(999'999'999), Money::dollars(1'000'000'000), Money::fromUnits(9'999'999'995'000)};
    for (const Money amount : amounts) {
        SCOPED_TRACE(amount.plainText());
        Cell cell;
        cell.setAmount(amount);
        EXPECT_EQ(amountOfCell(cell), amountOfText(cell.text()));
        cell.setTightAmount(amount);
        EXPECT_EQ(amountOfCell(cell), amountOfText(cell.text()));
        cell.setDollars(amount);
        EXPECT_EQ(amountOfCell(cell), amountOfText(cell.text()));
    }
    for (const char* text : {"", "250", "$ 10", "$ 10.00", "Paid", "$  12.00", " 2 Bet Units  =  $ 4.00"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(amountOfCell(Cell(text)), amountOfText(text));
    }
}

}  // namespace
}  // namespace rollwell
