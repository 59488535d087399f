/*
 * Tests loadThoughts, which reads thoughts_1.tht to thoughts_6.tht from a folder into a table
 * looked up by line and seat. The cases cover putting the signed-in name in place of a line's
 * first xxx, keeping blank lines as empty entries, accepting CRLF endings, and stopping at the
 * first missing, non-plain or over-long file while keeping the seats loaded before it. The last
 * case loads the files shipped with the assets.
 */
#include "players/thought_table.h"

#include <gtest/gtest.h>

#include "support/pipe_in_place.h"
#include "thought_fixtures.h"

namespace rollwell {
namespace {

TEST(ThoughtTable, FirstXxxOfALineBecomesTheSignedInName) {
    ThoughtFolder folder;
    folder.writeNumbered(1);
    // Seat 2's file replaces the one writeNumbered gave it; only the first xxx of each line
    // becomes Ann.
    folder.write(2, {"Nice roll, xxx, nice xxx!", "xxx", "no name here"});

    const ThoughtTable table = loadThoughts(folder.path(), "Ann");
    EXPECT_EQ(table.at(1, seatOfNumber(2)), "Nice roll, Ann, nice xxx!");
    EXPECT_EQ(table.at(2, seatOfNumber(2)), "Ann");
    EXPECT_EQ(table.at(3, seatOfNumber(2)), "no name here");
}

TEST(ThoughtTable, BlankLinesAreSkippedButCounted) {
    ThoughtFolder folder;
    folder.writeNumbered(1);
    folder.write(3, {"first", "", "", "fourth"});
    // Seat 5 uses CRLF endings; the expected entry "second" shows the carriage return does not
    // reach the text.
    folder.write(5, {"", "second"}, "\r\n");

    const ThoughtTable table = loadThoughts(folder.path(), "Ann");
    EXPECT_EQ(table.at(1, seatOfNumber(3)), "first");
    EXPECT_EQ(table.at(2, seatOfNumber(3)), "");
    EXPECT_EQ(table.at(3, seatOfNumber(3)), "");
    EXPECT_EQ(table.at(4, seatOfNumber(3)), "fourth");
    EXPECT_EQ(table.at(1, seatOfNumber(5)), "");
    EXPECT_EQ(table.at(2, seatOfNumber(5)), "second");
    // Seat 3's four lines, blanks included, set linesMax; the other seats have one or two.
    EXPECT_EQ(table.linesMax(), 4);
}

TEST(ThoughtTable, MissingFileStopsLoadingThere) {
    ThoughtFolder folder;
    folder.writeNumbered(3);
    folder.write(1, ThoughtFolder::numbered(1, 2));
    // With seat 3's file gone, seats 1 and 2 keep their lines and seats 3 to 6 stay empty; seat
    // 2's three lines give linesMax 3.
    std::filesystem::remove(folder.path() / "thoughts_3.tht");

    const ThoughtTable table = loadThoughts(folder.path(), "Ann");
    EXPECT_EQ(table.at(2, seatOfNumber(1)), ThoughtFolder::label(1, 2));
    EXPECT_EQ(table.at(3, seatOfNumber(2)), ThoughtFolder::label(2, 3));
    for (int seat = 3; seat <= 6; ++seat) EXPECT_EQ(table.at(1, seatOfNumber(seat)), "") << "seat " << seat;
    EXPECT_EQ(table.linesMax(), 3);
}

TEST(ThoughtTable, AFileThatIsNotPlainStopsLoadingThereWithoutWaiting) {
    for (const char* what : {"pipe", "folder", "too large"}) {
        SCOPED_TRACE(what);
        ThoughtFolder folder;
        folder.writeNumbered(2);
        const auto third = folder.path() / "thoughts_3.tht";
        std::filesystem::remove(third);
        if (what == std::string_view("pipe")) testing::makePipe(third);
        if (what == std::string_view("folder")) std::filesystem::create_directory(third);
        // 2 << 20 is 2097152 bytes of x on a single line.
        if (what == std::string_view("too large")) std::ofstream(third) << std::string(2 << 20, 'x');

        // Opening a pipe for reading blocks until a writer appears, so the load runs through
        // readWithoutWaiting.
        const ThoughtTable table =
            testing::readWithoutWaiting(third, [&folder] { return loadThoughts(folder.path(), "Ann"); });
        EXPECT_EQ(table.at(2, seatOfNumber(2)), ThoughtFolder::label(2, 2));
        for (int seat = 3; seat <= 6; ++seat) EXPECT_EQ(table.at(1, seatOfNumber(seat)), "") << "seat " << seat;
    }
}

TEST(ThoughtTable, AThoughtPastLineFiftyStopsLoadingAtThatFile) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        bool loads;
    };
    std::vector<std::string> fifty = ThoughtFolder::numbered(4, 50);
    std::vector<std::string> blankTail = fifty;
    blankTail.insert(blankTail.end(), {"", ""});
    std::vector<std::string> tooLong = fifty;
    tooLong.push_back("one too many");

    for (const Case& c : {Case{"fifty lines", fifty, true}, Case{"blank lines after fifty", blankTail, true},
                          Case{"a thought on line 51", tooLong, false}}) {
        SCOPED_TRACE(c.name);
        ThoughtFolder folder;
        folder.writeNumbered(2);
        folder.write(4, c.lines);

        const ThoughtTable table = loadThoughts(folder.path(), "Ann");
        EXPECT_EQ(table.at(2, seatOfNumber(3)), ThoughtFolder::label(3, 2));
        EXPECT_EQ(table.at(50, seatOfNumber(4)), c.loads ? ThoughtFolder::label(4, 50) : "");
        EXPECT_EQ(table.at(1, seatOfNumber(4)), c.loads ? ThoughtFolder::label(4, 1) : "");
        EXPECT_EQ(table.at(1, seatOfNumber(5)), c.loads ? ThoughtFolder::label(5, 1) : "");
        // When seat 4's file is rejected, seats 4 to 6 load nothing and linesMax stays at the two
        // lines written for seats 1 to 3.
        EXPECT_EQ(table.linesMax(), c.loads ? 50 : 2);
    }
}

TEST(ThoughtTable, ShippedThoughtFilesLoadForEverySeat) {
    const auto shipped = std::filesystem::path(ROLLWELL_ASSETS_DIR) / "thoughts";
    const ThoughtTable table = loadThoughts(shipped, "Ann");
    // Line 1 of seat 1 empty would reload the files on every thought.
    EXPECT_NE(table.at(1, seatOfNumber(1)), "");
    for (int seat = 1; seat <= 6; ++seat) {
        int thoughts = 0;
        for (int line = 1; line <= thoughtLineLimit; ++line) {
            const std::string& text = table.at(line, seatOfNumber(seat));
            // Only the first "xxx" of a line takes the name.
            EXPECT_EQ(text.find("xxx"), std::string::npos) << text;
            if (!text.empty()) ++thoughts;
        }
        EXPECT_GE(thoughts, 10) << "seat " << seat;
    }
}

}  // namespace
}  // namespace rollwell
