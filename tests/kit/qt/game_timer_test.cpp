#include "kit/qt/game_timer.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/game_run.h"
#include "kit/qt/game_clock.h"

namespace rollwell {
namespace {

// The game time of every timeout of a timer.
struct Beats {
    explicit Beats(int interval) {
        timer.setInterval(interval);
        QObject::connect(&timer, &GameTimer::timeout, [this] { at.push_back(GameClock::now()); });
    }
    GameTimer timer;
    std::vector<qint64> at;
};

// On the virtual clock a timer keeps game time, not real time: what it
// drives (a gesture's frames) takes as long in the game however fast the
// machine runs the waits.
TEST(GameTimer, OnVirtualTimeFiresAsGameTimeGoesByKeepingToItsBeat) {
    GameClock::VirtualTime virtualTime;
    Beats beats(33);
    const qint64 start = GameClock::now();
    beats.timer.start();
    GameRun::forTime(1000);
    ASSERT_EQ(beats.at.size(), 30u);  // due at 33, 66, ... 990 ms
    for (std::size_t i = 0; i < beats.at.size(); ++i) {
        const qint64 due = start + 33 * static_cast<qint64>(i + 1);
        EXPECT_GE(beats.at[i], due);
        EXPECT_LT(beats.at[i], due + 10);  // at the first pass of the clock after it
    }
}

TEST(GameTimer, AWaitForWhatTheTimerDoesTakesTheTimersGameTime) {
    GameClock::VirtualTime virtualTime;
    Beats beats(100);
    const qint64 start = GameClock::now();
    beats.timer.start();
    ASSERT_TRUE(GameRun::until([&] { return beats.at.size() == 5; }, 60'000));
    EXPECT_EQ(GameClock::now() - start, 500);
}

TEST(GameTimer, WithNoIntervalFiresAtEveryPassOfTheClockPumpsIncluded) {
    GameClock::VirtualTime virtualTime;
    Beats beats(0);
    beats.timer.start();
    GameRun::events();
    GameRun::events();
    EXPECT_EQ(beats.at.size(), 2u);
    GameRun::forTime(50);  // five passes of 10 ms
    EXPECT_EQ(beats.at.size(), 7u);
}

TEST(GameTimer, StoppedOrNotStartedNeverFires) {
    GameClock::VirtualTime virtualTime;
    Beats idle(10);
    Beats stopped(10);
    stopped.timer.start();
    GameRun::forTime(30);
    stopped.timer.stop();
    const std::size_t before = stopped.at.size();
    GameRun::forTime(100);
    EXPECT_TRUE(idle.at.empty());
    EXPECT_EQ(stopped.at.size(), before);
    EXPECT_FALSE(stopped.timer.isActive());
}

// A timer started before the clock turns virtual (the game made before a
// test's virtual time) moves onto it, and back onto real time after.
TEST(GameTimer, RunningTimersFollowTheClockBetweenRealAndVirtualTime) {
    Beats beats(40);
    beats.timer.start();
    {
        GameClock::VirtualTime virtualTime;
        const qint64 start = GameClock::now();
        GameRun::forTime(200);
        ASSERT_EQ(beats.at.size(), 5u);
        EXPECT_EQ(beats.at.front(), start + 40);
    }
    beats.at.clear();
    beats.timer.setInterval(0);
    ASSERT_TRUE(GameRun::until([&] { return !beats.at.empty(); }, 60'000));
}

// A timeout may wait on the clock (the timer is not fired again inside that
// wait) and may delete a timer that was due with it.
TEST(GameTimer, ATimeoutCanWaitOnTheClockOrDeleteAnotherTimer) {
    GameClock::VirtualTime virtualTime;
    GameTimer waiting;
    waiting.setInterval(10);
    int waits = 0;
    QObject::connect(&waiting, &GameTimer::timeout, [&] {
        ++waits;
        GameRun::forTime(50);
    });
    auto doomed = std::make_unique<GameTimer>();
    doomed->setInterval(10);
    int doomedFired = 0;
    QObject::connect(doomed.get(), &GameTimer::timeout, [&] { ++doomedFired; });
    GameTimer killer;
    killer.setInterval(10);
    QObject::connect(&killer, &GameTimer::timeout, [&] { doomed.reset(); });
    killer.start();
    doomed->start();
    waiting.start();
    GameRun::forTime(10);
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(doomedFired, 0);
    EXPECT_EQ(waits, 1);
    waiting.stop();
    killer.stop();
}

}  // namespace
}  // namespace rollwell
