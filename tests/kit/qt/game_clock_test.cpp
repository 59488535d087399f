/*
 * Checks the virtual game clock. While a GameClock::VirtualTime object lives, GameClock::now moves
 * only when GameRun runs game time, and such waits end without real delay. GameRun::until returns
 * true once its condition holds within the given game milliseconds and false otherwise.
 * idleNanoseconds adds up the real time a virtual wait spends spinning with nothing to handle.
 */
#include "common/game_run.h"
#include "kit/qt/game_clock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace rollwell {
namespace {

TEST(GameClock, VirtualWaitsFinishAtOnceAndAdvanceTime) {
    GameClock::VirtualTime virtualTime;
    const qint64 start = GameClock::now();
    GameRun::forTime(3000);
    EXPECT_EQ(GameClock::now() - start, 3000);
}

TEST(GameClock, WaitUntilRunsEventsAndStopsWhenDone) {
    GameClock::VirtualTime virtualTime;
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    // The zero-delay timer fires on the first pass of events, so until returns true well within
    // 1000 ms.
    EXPECT_TRUE(GameRun::until([&] { return fired; }, 1000));
    int calls = 0;
    // The condition needs more than 1000 calls, so the 50 ms limit runs out first and until
    // returns false.
    EXPECT_FALSE(GameRun::until([&] { return ++calls > 1000; }, 50));
}

// A virtual wait for a real-time timer spins with nothing to do until the
// timer comes due: that spin is idle time, the timer's handler is not.
TEST(GameClock, VirtualWaitsCountTheRealTimeTheySpendWithNothingToDo) {
    GameClock::VirtualTime virtualTime;
    const qint64 idleBefore = GameRun::idleNanoseconds();
    bool fired = false;
    QTimer::singleShot(30, [&] { fired = true; });
    QElapsedTimer real;
    real.start();
    ASSERT_TRUE(GameRun::until([&] { return fired; }, 1'000'000));
    const qint64 idle = GameRun::idleNanoseconds() - idleBefore;
    EXPECT_GT(idle, 0);
    // Idle time is only part of the real time the wait took, so it cannot exceed the elapsed real
    // nanoseconds.
    EXPECT_LE(idle, real.nsecsElapsed());

    const qint64 idleBeforeWork = GameRun::idleNanoseconds();
    int handled = 0;
    for (int i = 0; i < 5; ++i) QTimer::singleShot(0, [&] { ++handled; });
    GameRun::until([&] { return handled == 5; }, 1000);
    // Handlers that are ready at once leave nothing to spin on, so the idle count does not change.
    EXPECT_EQ(GameRun::idleNanoseconds(), idleBeforeWork);
}

TEST(GameClock, ThingsTimedOnTheClockFinishDuringAWait) {
    GameClock::VirtualTime virtualTime;
    const qint64 finishesAt = GameClock::now() + 2500; // e.g. a sound of 2.5 s
    EXPECT_TRUE(GameRun::until([&] { return GameClock::now() >= finishesAt; }, 10000));
}

TEST(GameClock, VirtualTimeStandsStillUntilItIsRun) {
    GameClock::VirtualTime virtualTime;
    const qint64 start = GameClock::now();
    // Handling events alone does not move virtual time; only forTime or a wait does.
    GameRun::events();
    EXPECT_EQ(GameClock::now(), start);
    GameRun::forTime(100);
    EXPECT_EQ(GameClock::now(), start + 100);
}

}  // namespace
}  // namespace rollwell
