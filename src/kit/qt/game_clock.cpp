#include "kit/qt/game_clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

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

}  // namespace

qint64 GameClock::now() { return virtualTime ? virtualNow : realTimer().elapsed(); }

void GameClock::pumpEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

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
            pumpEvents();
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
}

GameClock::VirtualTime::~VirtualTime() { virtualTime = false; }

void GameClock::VirtualTime::advance(qint64 milliseconds) { virtualNow += milliseconds; }

}  // namespace rollwell
