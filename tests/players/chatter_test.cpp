#include "players/chatter.h"

#include <array>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random_source.h"
#include "players/chatter_lines.h"

namespace rollwell {
namespace {

struct Said {
    std::string text;
    int slot;
    int waitTenths;
};

class RecordingVoice final : public ChatterVoice {
public:
    void sayText(const std::string& text, int slot, int waitTenths) override {
        said.push_back({text, slot, waitTenths});
    }
    std::vector<Said> said;
};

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
    RecordingVoice voice;
    for (int roll = 0; roll < 200; ++roll) chatter.shooterChatter(3, 0, false, true, voice);
    EXPECT_TRUE(voice.said.empty());
}

TEST(ShooterChatter, ShooterSpeaksThreeRollsInFourAndTheRollWaitsForHim) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        SeededRandom random(seed);
        TableChatter chatter(random);
        RecordingVoice voice;
        constexpr int rolls = 40000;
        for (int roll = 0; roll < rolls; ++roll) chatter.shooterChatter(2, 5, true, true, voice);

        // Three standard deviations of the share are about 0.0065.
        EXPECT_NEAR(static_cast<double>(voice.said.size()) / rolls, 0.75, 0.01) << "seed " << seed;
        for (const Said& s : voice.said) {
            ASSERT_EQ(s.slot, 2);
            ASSERT_EQ(s.waitTenths, 1);
        }
    }
}

// Quick rolls: the same lines from the same chances, and nobody waits for them.
TEST(ShooterChatter, WithoutWaitingTheSameLinesAreSaidAndTheRollGoesOn) {
    SeededRandom waitedChances(5);
    SeededRandom quickChances(5);
    TableChatter waited(waitedChances);
    TableChatter quick(quickChances);
    RecordingVoice waitedVoice;
    RecordingVoice quickVoice;
    for (int roll = 0; roll < 200; ++roll) {
        waited.shooterChatter(4, 6, true, true, waitedVoice);
        quick.shooterChatter(4, 6, true, false, quickVoice);
    }
    ASSERT_EQ(quickVoice.said.size(), waitedVoice.said.size());
    ASSERT_FALSE(quickVoice.said.empty());
    for (std::size_t i = 0; i < quickVoice.said.size(); ++i) {
        EXPECT_EQ(quickVoice.said[i].text, waitedVoice.said[i].text);
        EXPECT_EQ(quickVoice.said[i].waitTenths, 0);
    }
}

TEST(ShooterChatter, NoLineRepeatsEitherOfTheTableLastTwo) {
    SeededRandom random(11);
    TableChatter chatter(random);
    RecordingVoice voice;
    std::vector<int> lines;
    std::map<int, int> count;
    for (int roll = 0; roll < 26000; ++roll) {
        // Shooters and states change; the memory belongs to the table.
        const int seat = roll % 6 + 1;
        const int point = std::array{0, 4, 6, 8, 10}[static_cast<std::size_t>(roll % 5)];
        const std::size_t before = voice.said.size();
        chatter.shooterChatter(seat, point, true, true, voice);
        if (voice.said.size() == before) continue;
        const int line = lineNumberOf(voice.said.back().text, point);
        ASSERT_NE(line, 0) << voice.said.back().text;
        lines.push_back(line);
        ++count[line];
    }
    for (std::size_t i = 2; i < lines.size(); ++i) {
        ASSERT_NE(lines[i], lines[i - 1]) << "pick " << i;
        ASSERT_NE(lines[i], lines[i - 2]) << "pick " << i;
    }
    // Every line still comes up about as often as any other.
    ASSERT_EQ(count.size(), static_cast<std::size_t>(chatterLineCount));
    const double expected = static_cast<double>(lines.size()) / chatterLineCount;
    for (const auto& [line, n] : count) EXPECT_NEAR(n, expected, expected * 0.1) << "line " << line;
}

}  // namespace
}  // namespace rollwell
