#pragma once

#include <QObject>
#include <QTimer>

#include <optional>

namespace rollwell {

// A repeating timer on the game clock. On real time it is a precise QTimer;
// on virtual time whoever runs the clock on fires it each time its interval
// of game time has gone by, so what it drives (the characters' frames, the
// flows' pauses) keeps game time and nothing spins in real time until it
// comes due.
class GameTimer final : public QObject {
    Q_OBJECT

public:
    explicit GameTimer(QObject* parent = nullptr);
    ~GameTimer() override;
    GameTimer(const GameTimer&) = delete;
    GameTimer& operator=(const GameTimer&) = delete;

    // Milliseconds of game time between timeouts; 0 fires at every pass of the clock.
    void setInterval(int milliseconds);
    int interval() const { return interval_; }
    void start();
    void stop();
    bool isActive() const { return active_; }

    // The clock's side. Fires every running timer whose time has come on
    // virtual time; called at each pass of the clock.
    static void fireDueTimers();
    // The game time at which the next running timer comes due after now;
    // none when no timer is set for a later time.
    static std::optional<qint64> nextDueTime();
    // Moves the running timers onto the clock's new kind of time.
    static void clockChanged();

signals:
    void timeout();

private:
    void arm();
    void fire();

    QTimer realTimer_;
    int interval_ = 0;
    bool active_ = false;
    bool firing_ = false;
    qint64 dueAt_ = 0;
};

}  // namespace rollwell
