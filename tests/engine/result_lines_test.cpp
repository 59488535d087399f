/*
 * Checks the result-line writers and the per-seat store of lines. The first test runs each writer,
 * held in a table of cases, on a fresh ResultLine and compares both text() and appendText(). The
 * second writes lines out of order for two seats through ResultLines::write. It then checks their
 * order, lookup, joining, erasing and clearing.
 */
#include "engine/result_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/table_rolls.h"

namespace rollwell {
namespace {

// Every line form writes the text the results have always shown, the cents
// appended literally after fractional amounts.
TEST(ResultLines, EachLineFormWritesTheResultsText) {
    // Captureless lambdas convert to this plain function pointer, so every case fits in one const
    // array.
    struct Case {
        const char* name;
        void (*write)(ResultLine&);
        const char* text;
    };
    const Case cases[] = {
        {"win", [](ResultLine& l) { writeWinLine(l, "Field Bet ----- $", Money::dollars(5), Money::dollars(5)); },
         "Field Bet ----- $5.00 (Bet - $5.00)"},
        {"win of fractions",
         [](ResultLine& l) { writeWinLine(l, "Lay the No 5 - $", units(375000), units(-12345)); },
         "Lay the No 5 - $37.5.00 (Bet - $-1.2345.00)"},
        {"quotient win", [](ResultLine& l) { writeWinLine(l, "Place the 6 ---- $", 35.0 / 3, Money::dollars(10)); },
         "Place the 6 ---- $11.6666666666667.00 (Bet - $10.00)"},
        {"whole quotient win",
         [](ResultLine& l) { writeWinLine(l, "Right Odds on 5 - $", 15.0, Money::dollars(10)); },
         "Right Odds on 5 - $15.00 (Bet - $10.00)"},
        {"horn quarter", [](ResultLine& l) { writeWinLine(l, "Horn (2) -- $", 37.5, 1.25); },
         "Horn (2) -- $37.5.00 (Bet - $1.25.00)"},
        {"loss", [](ResultLine& l) { writeLossLine(l, "Lay (No 5) - $", units(375000)); }, "Lay (No 5) - $37.5.00"},
        {"commission total", [](ResultLine& l) { writeTotalLine(l, "Buy Commissions --- $", Money::dollars(3)); },
         "Buy Commissions --- $3"},
        {"rewritten", [](ResultLine& l) {
             // The second writer on the same line replaces what the first wrote, so only the loss
             // text remains.
             writeWinLine(l, "Yo Eleven -- $", Money::dollars(75), Money::dollars(5));
             writeLossLine(l, "Yo Eleven -- $", Money::dollars(5));
         },
         "Yo Eleven -- $5.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultLine line;
        c.write(line);
        EXPECT_EQ(line.text(), c.text);
        // appendText keeps the "> " already in the string and adds the line after it.
        std::string appended = "> ";
        line.appendText(appended);
        EXPECT_EQ(appended, std::string("> ") + c.text);
    }
}

TEST(ResultLines, OnlyTheLinesWrittenSinceTheLastClearAreThere) {
    ResultLines lines;
    writeLossLine(lines.write(62, 3), "Free Odds on NO 10 - $", Money::dollars(4));
    writeLossLine(lines.write(0, 3), "Pass Line - $", Money::dollars(10));
    writeLossLine(lines.write(20, 3), "Any Seven - $", Money::dollars(5));
    writeLossLine(lines.write(20, 4), "Any Seven - $", Money::dollars(6));

    std::vector<int> order;
    // forEachLine visits the seat's written lines in ascending line number.
    lines.forEachLine(3, [&](int line) { order.push_back(line); });
    EXPECT_EQ(order, (std::vector<int>{0, 20, 62}));
    EXPECT_TRUE(lines.has(62, 3));
    EXPECT_FALSE(lines.has(62, 4));
    EXPECT_EQ(lines.text(62, 3), "Free Odds on NO 10 - $4.00");
    // A line never written for the seat reads as empty.
    EXPECT_EQ(lines.text(61, 3), "");
    // Each joined line ends in a newline; the fallback text is used only when the seat has no
    // lines, as seat 5 shows, and without a fallback the result is empty.
    EXPECT_EQ(joinedLines(lines, 3), "Pass Line - $10.00\nAny Seven - $5.00\nFree Odds on NO 10 - $4.00\n");
    EXPECT_EQ(joinedLines(lines, 4, "No losers this roll."), "Any Seven - $6.00\n");
    EXPECT_EQ(joinedLines(lines, 5, "No losers this roll."), "No losers this roll.");
    EXPECT_EQ(joinedLines(lines, 5), "");

    // Erasing one line leaves the others of that seat in order.
    lines.erase(20, 3);
    EXPECT_EQ(joinedLines(lines, 3), "Pass Line - $10.00\nFree Odds on NO 10 - $4.00\n");

    lines.clear();
    // clear empties every line of every seat, not only those written here.
    for (int seat = 0; seat < seatCount; ++seat) {
        for (int line = 0; line < lineCount; ++line) EXPECT_FALSE(lines.has(line, seat));
        EXPECT_EQ(joinedLines(lines, seat), "");
    }
}

}  // namespace
}  // namespace rollwell
