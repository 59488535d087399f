#include "kit/qt/game_clock.h"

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
