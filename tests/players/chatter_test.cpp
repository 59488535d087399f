/*
 * Checks the shooter's chatter: the text chatterLine gives for chosen line and point numbers, and
 * TableChatter::shooterLine over many seeded rolls. The shooterLine tests cover silence with
 * comments off, speaking about three rolls in four, and never repeating either of the table's last
 * two lines while keeping every line about equally frequent.
 */
#include "players/chatter.h"

#include <array>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random_source.h"
#include "players/chatter_lines.h"

namespace rollwell {
namespace {

// Maps spoken text back to its line by trying every line with the same point, since the point
// changes the wording; 0 means no line matches.
int lineNumberOf(const std::string& text, int point) {
    for (int line = 1; line <= chatterLineCount; ++line) {
        if (chatterLine(line, point) == text) return line;
    }
    return 0;
}

TEST(ChatterLines, PointIsSpokenWithABlankAndTheRightArticle) {
    struct Case {
        int line;
        int point;
        const char* text;
    };
    // The point follows a blank, so the text holds two spaces, and the article matches the number
    // (an 8, a 5, a 9); point 0 gives come-out wording.
    const Case cases[] = {
        {1, 4, " 4 come on"},
        {2, 8, "Give me an  8."},
        {2, 5, "Give me a  5."},
        {11, 10, "It has to be a  10!"},
        {12, 8, R"(I can do it, \pau=300\let's see an  8)"},
        {12, 9, R"(I can do it, \pau=300\let's see a  9)"},
        {13, 6, "A hard six will do it."},
        {13, 8, "Just keep em coming."},
        {3, 0, "Yo eleven, let's go!"},
        {11, 0, "Dice don't fail me now."},
        {13, 0, "How do I do it!"},
    };
    for (const Case& c : cases) EXPECT_EQ(chatterLine(c.line, c.point), c.text) << c.line << " / " << c.point;
}

TEST(ShooterChatter, QuietWithCommentsOff) {
    SeededRandom random(7);
    TableChatter chatter(random);
    for (int roll = 0; roll < 200; ++roll) EXPECT_EQ(chatter.shooterLine(0, false), "");
}

TEST(ShooterChatter, ShooterSpeaksThreeRollsInFour) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        SeededRandom random(seed);
        TableChatter chatter(random);
        constexpr int rolls = 40000;
        int said = 0;
        for (int roll = 0; roll < rolls; ++roll) said += chatter.shooterLine(5, true).empty() ? 0 : 1;
        // Three standard deviations of the share are about 0.0065.
        EXPECT_NEAR(static_cast<double>(said) / rolls, 0.75, 0.01) << "seed " << seed;
    }
}

TEST(ShooterChatter, NoLineRepeatsEitherOfTheTableLastTwo) {
    SeededRandom random(11);
    TableChatter chatter(random);
    std::vector<int> lines;
    std::map<int, int> count;
    for (int roll = 0; roll < 26000; ++roll) {
        // The states change; the memory belongs to the table.
        const int point = std::array{0, 4, 6, 8, 10}[static_cast<std::size_t>(roll % 5)];
        const std::string said = chatter.shooterLine(point, true);
        if (said.empty()) continue;
        const int line = lineNumberOf(said, point);
        ASSERT_NE(line, 0) << said;
        lines.push_back(line);
        ++count[line];
    }
    // Starts at the third pick so both the pick before and the one before that can be compared.
    for (std::size_t i = 2; i < lines.size(); ++i) {
        ASSERT_NE(lines[i], lines[i - 1]) << "pick " << i;
        ASSERT_NE(lines[i], lines[i - 2]) << "pick " << i;
    }
    // Every line still comes up about as often as any other.
    ASSERT_EQ(count.size(), static_cast<std::size_t>(chatterLineCount));
    const double expected = static_cast<double>(lines.size()) / chatterLineCount;
    // Each count must lie within 10% of the even share; with 26000 rolls spoken about three in
    // four, that share is near 19500 divided by chatterLineCount.
    for (const auto& [line, n] : count) EXPECT_NEAR(n, expected, expected * 0.1) << "line " << line;
}

}  // namespace
}  // namespace rollwell
