/*
 * Checks Cell, a text box that remembers which setter wrote it: each setter must write one fixed
 * text and record a form, and text handed in by assignment or construction is read back into a
 * form and amount only when it matches exactly what a setter would write. Every other text is kept
 * as plain text with a zero amount. dollarValue is held to the same answer cellDollarValue gives
 * from the written text, and a later write replaces both the form and the number of an earlier
 * one.
 */
#include "engine/cell.h"

#include <gtest/gtest.h>

#include <string>

#include "support/table_rolls.h"

namespace rollwell {
namespace {

// Each form writes exactly the text the rules used to write into the cell.
TEST(Cell, EachFormWritesTheGamesOwnText) {
    // Each case pairs a writer with the text and form it must leave behind.
    struct Case {
        const char* name;
        // A plain function pointer, which the captureless lambdas below convert to.
        void (*write)(Cell&);
        std::string text;
        Cell::Form form;
    };
    // units counts ten-thousandths of a dollar, so units(375000) is 37.5 and writes "$ 37.5.00":
    // up to four decimal places, then ".00" is always appended.
    const Case cases[] = {
        {"never written", [](Cell&) {}, "", Cell::Form::empty},
        {"cleared", [](Cell& c) { c.setAmount(Money::dollars(5)); c.clear(); }, "", Cell::Form::empty},
        {"amount", [](Cell& c) { c.setAmount(Money::dollars(20)); }, cellText(Money::dollars(20)), Cell::Form::amount},
        {"amount with a fraction", [](Cell& c) { c.setAmount(units(375000)); }, "$ 37.5.00", Cell::Form::amount},
        {"amount of four places", [](Cell& c) { c.setAmount(units(116667)); }, "$ 11.6667.00", Cell::Form::amount},
        {"negative amount", [](Cell& c) { c.setAmount(Money::dollars(-5)); }, "$ -5.00", Cell::Form::amount},
        {"zero amount", [](Cell& c) { c.setAmount(Money{}); }, "$ 0.00", Cell::Form::amount},
        {"tight amount", [](Cell& c) { c.setTightAmount(Money::dollars(10)); },
         Money::dollars(10).dollarText() + ".00", Cell::Form::tightAmount},
        {"tight amount with a fraction", [](Cell& c) { c.setTightAmount(units(685000)); }, "$68.5.00",
         Cell::Form::tightAmount},
        {"dollars", [](Cell& c) { c.setDollars(Money::dollars(300)); }, "$300", Cell::Form::dollars},
        {"no dollars", [](Cell& c) { c.setDollars(Money{}); }, "$0", Cell::Form::dollars},
        {"negative dollars", [](Cell& c) { c.setDollars(units(-125000)); }, units(-125000).dollarText(),
         Cell::Form::dollars},
        {"count", [](Cell& c) { c.setCount(7); }, std::to_string(7), Cell::Form::count},
        {"count of a long hand", [](Cell& c) { c.setCount(1234); }, "1234", Cell::Form::count},
        {"paid", [](Cell& c) { c.setPaid(); }, "Paid", Cell::Form::paid},
        {"words", [](Cell& c) { c.setWords(" Out "); }, " Out ", Cell::Form::words},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cell cell;
        c.write(cell);
        EXPECT_EQ(cell.text(), c.text);
        EXPECT_EQ(cell, c.text);
        EXPECT_EQ(cell.form(), c.form);
        EXPECT_EQ(cell.empty(), c.text.empty());
        // appendText adds to the end of the string it is given, so "x" must survive in front.
        std::string appended = "x";
        cell.appendText(appended);
        EXPECT_EQ(appended, "x" + c.text);
    }
}

// A text written into a cell always reads back unchanged; the texts the game
// writes become numbers, anything else is kept as it is.
TEST(Cell, AWrittenTextReadsBackUnchanged) {
    struct Case {
        const char* text;
        Cell::Form form;
        Money amount;
    };
    // Only an exact setter text parses. "$ 10.50" is refused because setAmount writes 10.5 as "$
    // 10.5.00". A doubled space, a leading zero, "-0", "007" and lowercase "paid" are refused too.
    // Counts carry no amount.
    const Case cases[] = {
        {"", Cell::Form::empty, {}},
        {"Paid", Cell::Form::paid, {}},
        {"$ 20.00", Cell::Form::amount, Money::dollars(20)},
        {"$ 37.5.00", Cell::Form::amount, units(375000)},
        {"$ 0.0001.00", Cell::Form::amount, units(1)},
        {"$ -5.00", Cell::Form::amount, Money::dollars(-5)},
        {"$10.00", Cell::Form::tightAmount, Money::dollars(10)},
        {"$68.5.00", Cell::Form::tightAmount, units(685000)},
        {"$0", Cell::Form::dollars, {}},
        {"$-12.5", Cell::Form::dollars, units(-125000)},
        {"7", Cell::Form::count, {}},
        {"250", Cell::Form::count, {}},
        // Texts no form writes.
        {"Seven", Cell::Form::text, {}},
        {" Out ", Cell::Form::text, {}},
        {"$ 10", Cell::Form::text, {}},
        {"$ 10.50", Cell::Form::text, {}},
        {"$  10.00", Cell::Form::text, {}},
        {"$ 037.00", Cell::Form::text, {}},
        {"$ 37.50.00", Cell::Form::text, {}},
        {"$", Cell::Form::text, {}},
        {"$ .00", Cell::Form::text, {}},
        {"-0", Cell::Form::text, {}},
        {"007", Cell::Form::text, {}},
        {"paid", Cell::Form::text, {}},
        {" 1 Bet Unit  =  $ 5.00", Cell::Form::text, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Cell assigned;
        assigned = c.text;
        const Cell constructed(c.text);
        const Cell fromString{std::string(c.text)};
        // Assignment, the const char* constructor and the std::string constructor must agree; the
        // cast gives the initializer list a single element type.
        for (const Cell* cell : {static_cast<const Cell*>(&assigned), &constructed, &fromString}) {
            EXPECT_EQ(cell->text(), c.text);
            EXPECT_EQ(cell->form(), c.form);
            EXPECT_EQ(cell->amount(), c.amount);
        }
    }
}

// The rules read whole dollars out of a cell as they always read its text.
TEST(Cell, DollarValueReadsAsTheTextWouldBeRead) {
    // The values past a trillion dollars check that dollarValue still matches parsing the text at
    // large sizes, alongside fractions, negatives, zero and a single unit.
    const Money amounts[] = {Money::dollars(20),      units(375000),    units(-375000),
                             units(-5000),            units(1),         Money{},
                             Money::dollars(1'000'000'000'000LL), Money::dollars(1'000'000'000'001LL),
                             Money::dollars(99'999'999'999'999LL), Money::dollars(-2'000'000'000'000LL)};
    for (const Money amount : amounts) {
        SCOPED_TRACE(amount.plainText());
        Cell cell;
        cell.setAmount(amount);
        // Each of the three money setters rewrites the same cell in turn, and each result is
        // checked against parsing its own text.
        EXPECT_EQ(cell.dollarValue(), cellDollarValue(cell.text()));
        cell.setTightAmount(amount);
        EXPECT_EQ(cell.dollarValue(), cellDollarValue(cell.text()));
        cell.setDollars(amount);
        EXPECT_EQ(cell.dollarValue(), cellDollarValue(cell.text()));
    }
    // Texts no money setter writes, counts and "Paid" among them, must also agree with
    // cellDollarValue.
    for (const char* text : {"", "Paid", "7", "12", "Seven", "$ 10", "$ 12abc.00", " 5 Bet Units  =  $ 25.00"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Cell(text).dollarValue(), cellDollarValue(text));
    }
    Cell count;
    count.setCount(123);
    EXPECT_EQ(count.dollarValue(), cellDollarValue("123"));
}

// setPaid drops the earlier amount, assigning "$ 4.00" reparses it into an amount and clears paid,
// and setCount leaves the amount at zero.
TEST(Cell, RewritingACellReplacesItsFormAndNumber) {
    Cell cell = "some words";
    cell.setAmount(Money::dollars(3));
    EXPECT_EQ(cell, "$ 3.00");
    cell.setPaid();
    EXPECT_TRUE(cell.isPaid());
    EXPECT_EQ(cell.amount(), Money{});
    EXPECT_EQ(cell.dollarValue(), 0);
    cell = "$ 4.00";
    EXPECT_FALSE(cell.isPaid());
    EXPECT_EQ(cell.amount(), Money::dollars(4));
    cell.setCount(9);
    EXPECT_EQ(cell, "9");
    EXPECT_EQ(cell.amount(), Money{});
}

}  // namespace
}  // namespace rollwell
