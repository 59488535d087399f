#include "common/game_run.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "kit/qt/game_clock.h"
#include "kit/qt/game_timer.h"

namespace rollwell {

namespace {

constexpr int passMilliseconds = 10;
qint64 idleTime = 0;

// Outside the application's loop Qt never gets to what was deleted later
// (the flows' spent pauses): each pass does.
void deleteWhatWasLeft() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Events run once; a pass that found nothing to do counts as idle.
void runEventsCountingIdleTime() {
    QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance();
    if (events == nullptr) return;
    QElapsedTimer pass;
    pass.start();
    if (!events->processEvents(QEventLoop::AllEvents)) idleTime += pass.nsecsElapsed();
    deleteWhatWasLeft();
}

// One pass of the clock, no further than `end`. On virtual time a pass stops
// at the next game timer due, so every pause lasts exactly its time.
void runOnePass(qint64 end) {
    if (GameClock::isVirtual()) {
        qint64 until = qMin<qint64>(GameClock::now() + passMilliseconds, end);
        if (const std::optional<qint64> due = GameTimer::nextDueTime()) until = qMin(until, *due);
        GameClock::advanceVirtualTime(until - GameClock::now());
        GameTimer::fireDueTimers();
        runEventsCountingIdleTime();
    } else {
        QCoreApplication::processEvents(QEventLoop::AllEvents, passMilliseconds);
        deleteWhatWasLeft();
        // Nothing pending: sleep a little instead of spinning a core.
        if (GameClock::now() < end) QThread::msleep(1);
    }
}

}  // namespace

qint64 GameRun::idleNanoseconds() { return idleTime; }

void GameRun::events() {
    GameTimer::fireDueTimers();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    deleteWhatWasLeft();
}

void GameRun::forTime(int milliseconds) {
    until([] { return false; }, milliseconds);
}

bool GameRun::until(const std::function<bool()>& done, int limitMilliseconds) {
    const qint64 end = GameClock::now() + qMax(0, limitMilliseconds);
    while (!done()) {
        if (GameClock::now() >= end) return false;
        runOnePass(end);
    }
    return true;
}

bool GameRun::settle(int limitMilliseconds) {
    events();
    return until(
        [] {
            if (GameWork::underWay() > 0) return false;
            // What the last pass set going may start new work.
            events();
            return GameWork::underWay() == 0;
        },
        limitMilliseconds);
}

}  // namespace rollwell
