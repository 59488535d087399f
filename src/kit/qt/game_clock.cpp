#include "kit/qt/game_clock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "kit/qt/game_timer.h"

namespace rollwell {

namespace {

QElapsedTimer& realTimer() {
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

bool virtualTime = false;
bool closing = false;
qint64 virtualNow = 0;
constexpr int pumpStepMilliseconds = 10;

qint64 idleTime = 0;

// Events run once; a pass that found nothing to do counts as idle.
void pumpCountingIdleTime() {
    QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance();
    if (events == nullptr) return;
    QElapsedTimer pass;
    pass.start();
    if (!events->processEvents(QEventLoop::AllEvents)) idleTime += pass.nsecsElapsed();
}

}  // namespace

qint64 GameClock::idleNanoseconds() { return idleTime; }

qint64 GameClock::now() { return virtualTime ? virtualNow : realTimer().elapsed(); }

bool GameClock::isVirtual() { return virtualTime; }

void GameClock::pumpEvents() {
    GameTimer::fireDueTimers();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void GameClock::waitMilliseconds(int milliseconds) {
    waitUntil([] { return false; }, milliseconds);
}

void GameClock::setClosing(bool isClosing) { closing = isClosing; }

bool GameClock::waitUntil(const std::function<bool()>& done, int limitMilliseconds) {
    const qint64 end = now() + qMax(0, limitMilliseconds);
    while (!done()) {
        if (closing) return false;
        if (now() >= end) return false;
        if (virtualTime) {
            virtualNow = qMin(end, virtualNow + pumpStepMilliseconds);
            GameTimer::fireDueTimers();
            pumpCountingIdleTime();
        } else {
            QCoreApplication::processEvents(QEventLoop::AllEvents, pumpStepMilliseconds);
            // Nothing pending: sleep a little instead of spinning a core.
            if (!done() && now() < end) QThread::msleep(1);
        }
    }
    return true;
}

GameClock::VirtualTime::VirtualTime() {
    virtualNow = realTimer().elapsed();
    virtualTime = true;
    GameTimer::clockChanged();
}

GameClock::VirtualTime::~VirtualTime() {
    virtualTime = false;
    GameTimer::clockChanged();
}

void GameClock::VirtualTime::advance(qint64 milliseconds) { virtualNow += milliseconds; }

}  // namespace rollwell
