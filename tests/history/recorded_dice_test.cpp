// Files of recorded dice: what reads, what is refused and on which line,
// the text written, the dice handed out again, and the rolls of a game.
#include "history/recorded_dice.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/bet_slots.h"
#include "history/recorded_dice_file.h"
#include "history/recorded_dice_source.h"
#include "money/money_fixture.h"
#include "money/temp_folder.h"

namespace rollwell {

// operator== compares both dice so EXPECT_EQ can compare whole Rolls vectors, and PrintTo makes
// failure messages show a ThrownDice as "die1,die2". Both sit in namespace rollwell so that
// argument-dependent lookup finds them for ThrownDice.
inline bool operator==(const ThrownDice& a, const ThrownDice& b) { return a.die1 == b.die1 && a.die2 == b.die2; }
inline void PrintTo(const ThrownDice& dice, std::ostream* os) { *os << dice.die1 << ',' << dice.die2; }

namespace {

namespace fs = std::filesystem;

using Rolls = std::vector<ThrownDice>;

// Each case is text as a person or a spreadsheet might write it. Reading must succeed and give
// exactly the listed rolls in their order. Blank lines anywhere, a last line with no line break,
// CRLF line ends, a byte-order mark at the very start, and spaces or tabs around fields are all
// accepted.
TEST(RecordedDiceReading, FilesAsPeopleAndSpreadsheetsWriteThemRead) {
    struct Case {
        const char* name;
        std::string text;
        Rolls rolls;
    };
    const Case cases[] = {
        {"one roll", "roll,die1,die2\n1,3,4\n", {{3, 4}}},
        {"no line break at the end", "roll,die1,die2\n1,3,4\n2,6,6", {{3, 4}, {6, 6}}},
        {"blank lines anywhere", "\nroll,die1,die2\n\n1,1,2\n  \n2,5,6\n\n\n", {{1, 2}, {5, 6}}},
        {"Windows line ends", "roll,die1,die2\r\n1,2,2\r\n2,4,3\r\n", {{2, 2}, {4, 3}}},
        {"a byte-order mark and spaces", "\xEF\xBB\xBFroll, die1, die2\n 1 , 6 ,\t1\n", {{6, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordedDiceRead read = readRecordedDice(c.text);
        // ASSERT_TRUE ends this case before the rolls are compared. The streamed message is only
        // built when the read has failed, so error is dereferenced only then.
        ASSERT_TRUE(read) << read.error->text();
        EXPECT_EQ(read.rolls, c.rolls);
    }
}

TEST(RecordedDiceReading, TheFirstFaultIsNamedByItsLineAndNoRollsAreGiven) {
    struct Case {
        const char* name;
        std::string text;
        int line;
        std::string problem;
    };
    // Shared first line for every case that gets past the header check.
    const std::string header = "roll,die1,die2\n";
    const Case cases[] = {
        {"empty", "", 1, "the file is empty: it must start with 'roll,die1,die2'"},
        {"only blank lines", "\n \n", 1, "the file is empty: it must start with 'roll,die1,die2'"},
        {"no header", "1,3,4\n", 1, "the first line must be 'roll,die1,die2', not '1,3,4'"},
        {"another header", "roll,d1,d2\n1,3,4\n", 1, "the first line must be 'roll,die1,die2', not 'roll,d1,d2'"},
        {"header only", header, 2, "there are no rolls after the header"},
        {"header and blank lines", header + "\n\n", 2, "there are no rolls after the header"},
        {"a seven on a die", header + "1,3,7\n", 2, "die2 must be a whole number from 1 to 6, not '7'"},
        {"a nought on a die", header + "1,0,4\n", 2, "die1 must be a whole number from 1 to 6, not '0'"},
        {"a die that is a word", header + "1,three,4\n", 2,
         "die1 must be a whole number from 1 to 6, not 'three'"},
        {"a die with a fraction", header + "1,3.5,4\n", 2, "die1 must be a whole number from 1 to 6, not '3.5'"},
        {"a die with a sign", header + "1,+3,4\n", 2, "die1 must be a whole number from 1 to 6, not '+3'"},
        {"one die", header + "1,3\n", 2, "die2 is missing"},
        {"an empty die", header + "1,,4\n", 2, "die1 is missing"},
        {"a line of words", header + "1,3,4\nthe shooter sevened out\n", 3,
         "roll must be 2 (the rolls count 1, 2, 3... in order), not 'the shooter sevened out'"},
        {"a field too many", header + "1,3,4,5\n", 2, "a roll is roll,die1,die2 and no more, not '1,3,4,5'"},
        {"counted from nought", header + "0,3,4\n", 2,
         "roll must be 1 (the rolls count 1, 2, 3... in order), not '0'"},
        {"a roll skipped", header + "1,3,4\n3,2,2\n", 3,
         "roll must be 2 (the rolls count 1, 2, 3... in order), not '3'"},
        {"a roll twice", header + "1,3,4\n1,3,4\n", 3,
         "roll must be 2 (the rolls count 1, 2, 3... in order), not '1'"},
        {"a number past any integer", header + "99999999999999999999,3,4\n", 2,
         "roll must be 1 (the rolls count 1, 2, 3... in order), not '99999999999999999999'"},
        {"blank lines count", header + "1,3,4\n\n\n2,9,1\n", 5, "die1 must be a whole number from 1 to 6, not '9'"},
        {"no byte-order mark past the start", header + "\xEF\xBB\xBF" "1,3,4\n", 2,
         "roll must be 1 (the rolls count 1, 2, 3... in order), not '???1'"},
        {"a long line shown short", header + "1,3," + std::string(60, '4') + "\n", 2,
         "die2 must be a whole number from 1 to 6, not '" + std::string(40, '4') + "...'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordedDiceRead read = readRecordedDice(c.text);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error->line, c.line);
        EXPECT_EQ(read.error->problem, c.problem);
        EXPECT_EQ(read.error->text(), "line " + std::to_string(c.line) + ": " + c.problem);
        // A failed read gives no partial rolls, even when earlier lines were good, as in "a roll
        // skipped", where roll 1 was valid.
        EXPECT_TRUE(read.rolls.empty());
    }
}

// recordedDiceText writes the header, then one line per roll numbered from 1. Every line ends in a
// line break, and reading the text back gives the same dice.
TEST(RecordedDiceWriting, TheTextNumbersEachRollAndReadsBackAsTheSameDice) {
    const Rolls rolls{{3, 4}, {6, 6}, {1, 2}};
    const std::string text = recordedDiceText(rolls);
    EXPECT_EQ(text, "roll,die1,die2\n1,3,4\n2,6,6\n3,1,2\n");
    EXPECT_EQ(readRecordedDice(text).rolls, rolls);
}

// nextDice hands the rolls out in the order given, and rollsLeft counts down with each one. Asking
// after the last roll throws std::logic_error rather than giving dice.
TEST(RecordedDiceThrown, TheDiceComeInTheirOrderUntilTheyRunOut) {
    RecordedDice dice({{3, 4}, {6, 6}});
    EXPECT_FALSE(dice.exhausted());
    EXPECT_EQ(dice.nextDice(), (ThrownDice{3, 4}));
    EXPECT_EQ(dice.rollsLeft(), 1u);
    EXPECT_EQ(dice.nextDice(), (ThrownDice{6, 6}));
    EXPECT_TRUE(dice.exhausted());
    EXPECT_EQ(dice.rollsLeft(), 0u);
    EXPECT_THROW(dice.nextDice(), std::logic_error);
}

TEST(RecordedDiceFile, AFileThatCannotBeReadIsTheFaultOfTheWholeFile) {
    TempFolder folder;
    fs::create_directory(folder.path() / "rolls.csv");
    putFileBytes(folder.path() / "big.csv", "");
    fs::resize_file(folder.path() / "big.csv", largestRecordedDiceFile + 1);  // sparse: nothing is written
    const std::pair<const char*, const char*> cases[] = {
        {"missing.csv", "cannot be read: it is not there"},
        {"rolls.csv", "cannot be read: it is not a plain file"},
        {"big.csv", "cannot be read: it is too large"},
    };
    for (const auto& [name, problem] : cases) {
        SCOPED_TRACE(name);
        const RecordedDiceRead read = readRecordedDiceFile(folder.path() / name);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error->line, 0);
        EXPECT_EQ(read.error->text(), problem);
    }
}

// The file starts with 500 bytes, longer than the new text. The exact byte comparison therefore
// shows that the save replaces the whole file rather than overwriting only its start.
TEST(RecordedDiceFile, SavedRollsReplaceTheFileWholeAndReadBack) {
    TempFolder folder;
    const fs::path file = folder.path() / "rolls.csv";
    putFileBytes(file, std::string(500, 'x'));
    const Rolls rolls{{2, 5}, {4, 4}};
    ASSERT_TRUE(saveRecordedDice(file, rolls));
    EXPECT_EQ(fileBytes(file), "roll,die1,die2\n1,2,5\n2,4,4\n");
    EXPECT_EQ(readRecordedDiceFile(file).rolls, rolls);
}

TEST(RecordedDiceFile, ASaveThatCannotBeMadeSaysWhyAndLeavesThePlaceAsItWas) {
    TempFolder folder;
    fs::create_directory(folder.path() / "taken.csv");
    struct Case {
        const char* name;
        fs::path file;
        const char* problem;
    };
    const Case cases[] = {
        // The writer would make a missing folder; the player never chose one.
        {"a folder gone", folder.path() / "gone" / "rolls.csv", "its folder is not there"},
        {"a folder in the file's place", folder.path() / "taken.csv", "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordFileWrite written = saveRecordedDice(c.file, Rolls{{1, 1}});
        EXPECT_FALSE(written);
        EXPECT_EQ(written.problem, c.problem);
    }
    // After both failed saves, the missing folder was not created and the directory in the file's
    // place is still empty.
    EXPECT_FALSE(fs::exists(folder.path() / "gone"));
    EXPECT_TRUE(fs::is_empty(folder.path() / "taken.csv"));
    // Only taken.csv is left in the temporary folder, so neither attempt left a file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);  // no temporary left behind
}

using HistoryDiceOfAGame = MoneyTable;

// historyDice lists every roll the table has recorded, including rolls with no new bet. The list
// is empty before the first roll and again after clearHistory.
TEST_F(HistoryDiceOfAGame, TheRollsRecordedSoFarInTheirOrder) {
    EXPECT_TRUE(historyDice(history, table).empty());
    bet(slot::comeBox, 10);
    playRoll(table, 3, 4);
    playRoll(table, 1, 2);
    playRoll(table, 5, 5);
    EXPECT_EQ(historyDice(history, table), (Rolls{{3, 4}, {1, 2}, {5, 5}}));

    clearHistory(history, table);
    EXPECT_TRUE(historyDice(history, table).empty());
}

}  // namespace
}  // namespace rollwell
