/*
 * Game time comes from a real timer started on first use, or from a virtual count while a
 * VirtualTime lives; a switch either way re-arms the running game timers.
 */
#include "kit/qt/game_clock.h"

#include <QElapsedTimer>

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
qint64 virtualNow = 0;

}  // namespace

qint64 GameClock::now() { return virtualTime ? virtualNow : realTimer().elapsed(); }

bool GameClock::isVirtual() { return virtualTime; }

void GameClock::advanceVirtualTime(qint64 milliseconds) {
    if (virtualTime) virtualNow += milliseconds;
}

GameClock::VirtualTime::VirtualTime() {
    // Virtual time starts at the current real time, so `now()` does not jump back.
    virtualNow = realTimer().elapsed();
    virtualTime = true;
    GameTimer::clockChanged();
}

GameClock::VirtualTime::~VirtualTime() {
    virtualTime = false;
    GameTimer::clockChanged();
}

}  // namespace rollwell
