#include "kit/qt/game_timer.h"

#include <QPointer>

#include <algorithm>
#include <vector>

#include "kit/qt/game_clock.h"

namespace rollwell {

namespace {

// The running timers, in the order they were started.
std::vector<GameTimer*>& runningTimers() {
    static std::vector<GameTimer*> timers;
    return timers;
}

void forget(GameTimer* timer) { std::erase(runningTimers(), timer); }

}  // namespace

GameTimer::GameTimer(QObject* parent) : QObject(parent) {
    realTimer_.setTimerType(Qt::PreciseTimer);
    connect(&realTimer_, &QTimer::timeout, this, &GameTimer::timeout);
}

GameTimer::~GameTimer() { forget(this); }

void GameTimer::setInterval(int milliseconds) {
    interval_ = std::max(0, milliseconds);
    if (active_) arm();
}

void GameTimer::start() {
    if (!active_) runningTimers().push_back(this);
    active_ = true;
    arm();
}

void GameTimer::stop() {
    active_ = false;
    realTimer_.stop();
    forget(this);
}

void GameTimer::arm() {
    if (GameClock::isVirtual()) {
        realTimer_.stop();
        dueAt_ = GameClock::now() + interval_;
    } else {
        realTimer_.start(interval_);
    }
}

// As a QTimer does, the next timeout keeps to the beat unless the clock has
// already gone past it; missed beats are not made up.
void GameTimer::fire() {
    const qint64 now = GameClock::now();
    dueAt_ += interval_;
    if (dueAt_ <= now) dueAt_ = now + interval_;
    firing_ = true;
    const QPointer<GameTimer> alive(this);
    emit timeout();
    if (alive) firing_ = false;
}

void GameTimer::fireDueTimers() {
    if (!GameClock::isVirtual()) return;
    const qint64 now = GameClock::now();
    const auto isDue = [now](const GameTimer* timer) { return timer->dueAt_ <= now; };
    // Most passes of the clock find none due.
    if (std::none_of(runningTimers().begin(), runningTimers().end(), isDue)) return;
    // A timeout may start, stop or delete timers: work on a list of the due ones.
    std::vector<QPointer<GameTimer>> due;
    for (GameTimer* timer : runningTimers())
        if (isDue(timer)) due.emplace_back(timer);
    for (const QPointer<GameTimer>& timer : due)
        // A timer whose timeout runs the clock on does not fire again inside its own timeout.
        if (timer && timer->active_ && !timer->firing_ && timer->dueAt_ <= now) timer->fire();
}

std::optional<qint64> GameTimer::nextDueTime() {
    const qint64 now = GameClock::now();
    std::optional<qint64> next;
    for (const GameTimer* timer : runningTimers())
        if (timer->dueAt_ > now && (!next || timer->dueAt_ < *next)) next = timer->dueAt_;
    return next;
}

void GameTimer::clockChanged() {
    for (GameTimer* timer : runningTimers()) timer->arm();
}

}  // namespace rollwell
