#include "kit/qt/game_clock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace rollwell {
namespace {

TEST(GameClock, VirtualWaitsFinishAtOnceAndAdvanceTime) {
    GameClock::VirtualTime virtualTime;
    const qint64 start = GameClock::now();
    GameClock::waitMilliseconds(3000);
    EXPECT_EQ(GameClock::now() - start, 3000);
}

TEST(GameClock, WaitUntilRunsEventsAndStopsWhenDone) {
    GameClock::VirtualTime virtualTime;
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    EXPECT_TRUE(GameClock::waitUntil([&] { return fired; }, 1000));
    int calls = 0;
    EXPECT_FALSE(GameClock::waitUntil([&] { return ++calls > 1000; }, 50));
}

// A virtual wait for a real-time timer spins with nothing to do until the
// timer comes due: that spin is idle time, the timer's handler is not.
TEST(GameClock, VirtualWaitsCountTheRealTimeTheySpendWithNothingToDo) {
    GameClock::VirtualTime virtualTime;
    const qint64 idleBefore = GameClock::idleNanoseconds();
    bool fired = false;
    QTimer::singleShot(30, [&] { fired = true; });
    QElapsedTimer real;
    real.start();
    ASSERT_TRUE(GameClock::waitUntil([&] { return fired; }, 1'000'000));
    const qint64 idle = GameClock::idleNanoseconds() - idleBefore;
    EXPECT_GT(idle, 0);
    EXPECT_LE(idle, real.nsecsElapsed());

    const qint64 idleBeforeWork = GameClock::idleNanoseconds();
    int handled = 0;
    for (int i = 0; i < 5; ++i) QTimer::singleShot(0, [&] { ++handled; });
    GameClock::waitUntil([&] { return handled == 5; }, 1000);
    EXPECT_EQ(GameClock::idleNanoseconds(), idleBeforeWork);
}

TEST(GameClock, ThingsTimedOnTheClockFinishDuringAWait) {
    GameClock::VirtualTime virtualTime;
    const qint64 finishesAt = GameClock::now() + 2500; // e.g. a sound of 2.5 s
    EXPECT_TRUE(GameClock::waitUntil([&] { return GameClock::now() >= finishesAt; }, 10000));
}

TEST(GameClock, WhileTheGameClosesEveryWaitEndsAtOnce) {
    GameClock::VirtualTime virtualTime;
    GameClock::setClosing(true);
    const qint64 start = GameClock::now();
    GameClock::waitMilliseconds(10000);
    EXPECT_FALSE(GameClock::waitUntil([] { return false; }, 10000));
    EXPECT_TRUE(GameClock::waitUntil([] { return true; }, 10000));
    EXPECT_EQ(GameClock::now(), start);  // no time went by
    GameClock::setClosing(false);
    GameClock::waitMilliseconds(100);
    EXPECT_EQ(GameClock::now(), start + 100);
}

}  // namespace
}  // namespace rollwell
