/*
 * Tests PlayerThoughts against a fake stage that records balloons by the seat's file number and a
 * ScriptedPicks source whose results and asked ranges the tests control. Files load on the first
 * thought, and again while seat 1's first line is empty. A line is drawn from 1 to linesMax; each
 * empty entry narrows the range, while a repeat of the seat's last line is redrawn at the same
 * range. A seat asked to think right after it thought hands the turn to the next non-human seat.
 */
#include "players/thoughts.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "thought_fixtures.h"

namespace rollwell {
namespace {

// The seats here are the numbers the thought files are named by.
using Thought = std::pair<int, std::string>;
using Thoughts = std::vector<Thought>;

class FakeStage final : public ThoughtStage {
public:
    int humanSeat() const override { return seatOfNumber(humanSeatNumber); }
    std::string playerName() const override { return name; }
    // seatNumber converts the table seat back to the file number so balloons compare with the
    // files' labels.
    void think(int seat, const std::string& text) override { balloons.emplace_back(seatNumber(seat), text); }

    int humanSeatNumber = 1;
    std::string name = "Ann";
    Thoughts balloons;
};

class PlayerThoughtsTest : public ::testing::Test {
protected:
    // Seat `seat` thinks with the draws given; returns its balloon, if any.
    std::optional<Thought> think(int seat, std::vector<int> picks) {
        random.script(std::move(picks));
        const std::size_t before = stage.balloons.size();
        thoughts.showThought(seatOfNumber(seat));
        if (stage.balloons.size() == before) return std::nullopt;
        return stage.balloons.back();
    }
    static Thought numbered(int seat, int line) { return {seat, ThoughtFolder::label(seat, line)}; }

    ThoughtFolder folder;
    FakeStage stage;
    ScriptedPicks random;
    // Declared last so folder, stage and random exist before it is built from them.
    PlayerThoughts thoughts{folder.path(), stage, random};
};

TEST_F(PlayerThoughtsTest, LoadsOnTheFirstThoughtWithTheNameSignedInThen) {
    folder.writeNumbered(2);
    folder.write(2, {"Hi xxx", "Bye xxx"});

    EXPECT_EQ(think(2, {1}), Thought(2, "Hi Ann"));
    stage.name = "Bob";
    EXPECT_EQ(think(4, {1}), numbered(4, 1));
    EXPECT_EQ(think(2, {2}), Thought(2, "Bye Ann"));
}

TEST_F(PlayerThoughtsTest, ReloadsWhileLineOneOfSeatOneIsEmpty) {
    EXPECT_EQ(think(2, {1}), std::nullopt);

    folder.writeNumbered(3);
    EXPECT_EQ(think(2, {2}), numbered(2, 2));
    // The single draw over the three lines now loaded shows the reload came before drawing.
    EXPECT_EQ(random.asked, std::vector<int>{3});
}

TEST_F(PlayerThoughtsTest, EmptyEntriesNarrowTheDraw) {
    struct Case {
        const char* name;
        std::vector<std::string> seatTwoLines;
        std::vector<int> picks;
        std::optional<std::string> thought;
        std::vector<int> asked;
    };
    const Case cases[] = {
        {"first draw holds a thought", {"a", "b", "c", "d", "e"}, {3}, "c", {5}},
        {"each empty entry lowers the range by one", {"a", "b"}, {5, 4, 3, 2}, "b", {5, 4, 3, 2}},
        {"the range shrinks below the seat's only line", {"", "", "c"}, {5, 4, 2, 1, 1}, std::nullopt,
         {5, 4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.writeNumbered(5);
        folder.write(2, c.seatTwoLines);
        // A fresh PlayerThoughts per case, so each loads that case's file with no last line
        // remembered.
        PlayerThoughts fresh(folder.path(), stage, random);
        random.script(c.picks);
        stage.balloons.clear();

        fresh.showThought(seatOfNumber(2));
        EXPECT_EQ(stage.balloons.empty() ? std::nullopt : std::optional(stage.balloons.back().second), c.thought);
        EXPECT_EQ(random.asked, c.asked);
    }
}

TEST_F(PlayerThoughtsTest, SeatsLastLineIsDrawnAgain) {
    folder.writeNumbered(5);
    EXPECT_EQ(think(2, {3}), numbered(2, 3));
    EXPECT_EQ(think(4, {3}), numbered(4, 3));
    // Pick 3 twice repeats seat 2's last line and is redrawn; the range stays 5, unlike after an
    // empty entry.
    EXPECT_EQ(think(2, {3, 3, 4}), numbered(2, 4));
    EXPECT_EQ(random.asked, (std::vector<int>{5, 5, 5}));
}

TEST_F(PlayerThoughtsTest, SingleLineIsThoughtOnceThenNothing) {
    folder.writeNumbered(1);
    EXPECT_EQ(think(2, {1}), numbered(2, 1));
    EXPECT_EQ(think(3, {1}), numbered(3, 1));
    // Seat 2's only line is its last one, so it shows nothing and uses only the single scripted
    // draw.
    EXPECT_EQ(think(2, {1}), std::nullopt);
    // Seat 3 still thought last, so it hands the turn on.
    EXPECT_EQ(think(3, {1}), numbered(4, 1));
}

TEST_F(PlayerThoughtsTest, SeatWithOneLineAmongLongerFilesThinksItOnlyOnce) {
    SeededRandom seeded(5);
    PlayerThoughts thoughtsDrawnAtRandom(folder.path(), stage, seeded);
    folder.writeNumbered(10);
    folder.write(2, {"only thought"});

    for (int tick = 0; tick < 200; ++tick) {
        thoughtsDrawnAtRandom.showThought(seatOfNumber(2));
        thoughtsDrawnAtRandom.showThought(seatOfNumber(5));
    }
    EXPECT_EQ(std::count(stage.balloons.begin(), stage.balloons.end(), Thought(2, "only thought")), 1);
}

TEST_F(PlayerThoughtsTest, SeatThatThoughtLastHandsTheTurnOnPastTheHuman) {
    folder.writeNumbered(3);
    stage.humanSeatNumber = 4;
    EXPECT_EQ(think(3, {1}), numbered(3, 1));
    // Seat 3 thought last, so the turn skips the human at 4 and goes to 5; later seat 6 wraps
    // round to 1.
    EXPECT_EQ(think(3, {1}), numbered(5, 1));
    EXPECT_EQ(think(6, {1}), numbered(6, 1));
    EXPECT_EQ(think(6, {1}), numbered(1, 1));

    stage.humanSeatNumber = 1;
    EXPECT_EQ(think(6, {2}), numbered(6, 2));
    // With the human now at seat 1, seat 6 hands on to seat 2.
    EXPECT_EQ(think(6, {2}), numbered(2, 2));
}

TEST_F(PlayerThoughtsTest, SuspendedThoughtIsRememberedButNotShown) {
    folder.writeNumbered(3);
    thoughts.setSuspended(true);
    EXPECT_EQ(think(2, {2}), std::nullopt);

    thoughts.setSuspended(false);
    EXPECT_EQ(think(2, {2}), numbered(3, 2));
    EXPECT_EQ(think(5, {1}), numbered(5, 1));
    EXPECT_EQ(think(2, {2, 1}), numbered(2, 1));
}

TEST_F(PlayerThoughtsTest, TimerThinksOnOneOrFourForAnotherSeat) {
    struct Case {
        std::vector<int> picks; // the chance, the seat, then the line
        std::optional<Thought> thought;
    };
    // Chance values 1 and 4 let the tick think and 2 and 3 do not; the seat pick is the file
    // number, and picking the human at 3 shows nothing and draws no line.
    const Case cases[] = {
        {{1, 2, 1}, numbered(2, 1)}, {{4, 5, 1}, numbered(5, 1)}, {{2, 2}, std::nullopt},
        {{3, 5}, std::nullopt},      {{1, 3}, std::nullopt},
    };
    folder.writeNumbered(1);
    stage.humanSeatNumber = 3;
    for (const Case& c : cases) {
        random.script(c.picks);
        stage.balloons.clear();
        thoughts.timerTick();
        EXPECT_EQ(stage.balloons.empty() ? std::nullopt : std::optional(stage.balloons.back()), c.thought)
            << c.picks[0] << ", " << c.picks[1];
    }
}

TEST_F(PlayerThoughtsTest, TimerNeverGivesTheHumanAThought) {
    SeededRandom seeded(3);
    PlayerThoughts timed(folder.path(), stage, seeded);
    folder.writeNumbered(10);
    stage.humanSeatNumber = 3;

    constexpr int ticks = 12000;
    for (int tick = 0; tick < ticks; ++tick) timed.timerTick();
    std::map<int, int> bySeat;
    for (const Thought& t : stage.balloons) ++bySeat[t.first];
    EXPECT_EQ(bySeat.count(3), 0u);
    EXPECT_EQ(bySeat.size(), 5u);
    // Half the ticks, five seats in six.
    EXPECT_NEAR(static_cast<double>(stage.balloons.size()) / ticks, 5.0 / 12, 0.02);
}

}  // namespace
}  // namespace rollwell
