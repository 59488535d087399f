#include "kit/qt/flow_waits.h"

#include <QPushButton>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/task.h"
#include "common/game_run.h"

namespace rollwell {
namespace {

// A flow that notes where it got to.
Task<> pauses(QObject& context, std::vector<qint64>& reached) {
    reached.push_back(GameClock::now());
    co_await gameDelay(context, 500);
    reached.push_back(GameClock::now());
    co_await gameDelay(context, 0);  // no wait at all
    reached.push_back(GameClock::now());
    co_await gameDelay(context, 250);
    reached.push_back(GameClock::now());
}

TEST(FlowWaits, APauseIsGameTimeAndTheGameIsBusyUntilItEnds) {
    GameClock::VirtualTime virtualTime;
    QObject context;
    std::vector<qint64> reached;
    const qint64 start = GameClock::now();
    startFlow(pauses(context, reached));
    ASSERT_EQ(reached.size(), 1u);  // ran up to its first wait at once
    EXPECT_EQ(GameWork::underWay(), 1);
    ASSERT_TRUE(GameRun::settle());
    EXPECT_EQ(reached, (std::vector<qint64>{start, start + 500, start + 500, start + 750}));
    EXPECT_EQ(GameWork::underWay(), 0);
}

TEST(FlowWaits, AFlowWhoseContextIsGoneIsNeverResumedAndLeavesNoWork) {
    GameClock::VirtualTime virtualTime;
    auto context = std::make_unique<QObject>();
    std::vector<qint64> reached;
    startFlow(pauses(*context, reached));
    context.reset();
    EXPECT_EQ(GameWork::underWay(), 0);
    GameRun::forTime(1000);
    EXPECT_EQ(reached.size(), 1u);
}

Task<> clicks(QPushButton& button, int& clicked) {
    co_await nextSignal(button, &QPushButton::clicked);
    ++clicked;
    co_await nextSignal(button, &QPushButton::clicked);
    ++clicked;
}

// A wait on the player is no work of the game: settling stops there.
TEST(FlowWaits, ASignalWaitResumesAtEachNextEmissionOnly) {
    GameClock::VirtualTime virtualTime;
    QPushButton button;
    int clicked = 0;
    startFlow(clicks(button, clicked));
    ASSERT_TRUE(GameRun::settle());
    EXPECT_EQ(clicked, 0);
    button.click();
    EXPECT_EQ(clicked, 1);  // the second wait is not answered by the same click
    button.click();
    button.click();
    EXPECT_EQ(clicked, 2);
}

}  // namespace
}  // namespace rollwell
