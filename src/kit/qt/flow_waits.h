#pragma once

#include <QObject>
#include <QPointer>

#include <coroutine>
#include <memory>

#include "kit/qt/game_clock.h"
#include "kit/qt/game_timer.h"

namespace rollwell {

// What a flow of the game awaits on the Qt side. A wait belongs to a
// context object: when that goes, the wait is dropped and its flow is never
// resumed (the game is closing).

// `co_await gameDelay(context, ms)`: a pause of game time. 0 or less does not wait.
class GameDelay {
public:
    GameDelay(QObject& context, int milliseconds) : context_(&context), milliseconds_(milliseconds) {}
    bool await_ready() const noexcept { return milliseconds_ <= 0; }
    void await_suspend(std::coroutine_handle<> flow) const {
        auto* timer = new GameTimer(context_);
        timer->setInterval(milliseconds_);
        auto work = std::make_shared<GameWork>();
        QObject::connect(timer, &GameTimer::timeout, timer, [timer, flow, work]() mutable {
            timer->stop();
            timer->deleteLater();
            work.reset();
            flow.resume();
        });
        timer->start();
    }
    void await_resume() const noexcept {}

private:
    QObject* context_;
    int milliseconds_;
};

inline GameDelay gameDelay(QObject& context, int milliseconds) { return {context, milliseconds}; }

// `co_await nextSignal(sender, &Sender::signal)`: resumes at the signal's
// next emission, inside it. A wait on the player's answer, not the game's work.
template <typename Sender, typename Owner, typename... Args>
class SignalWait {
public:
    using Signal = void (Owner::*)(Args...);
    SignalWait(Sender& sender, Signal signal) : sender_(&sender), signal_(signal) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> flow) const {
        QObject::connect(
            sender_, signal_, sender_, [flow](const std::decay_t<Args>&...) { flow.resume(); },
            Qt::SingleShotConnection);
    }
    void await_resume() const noexcept {}

private:
    Sender* sender_;
    Signal signal_;
};

template <typename Sender, typename Owner, typename... Args>
SignalWait<Sender, Owner, Args...> nextSignal(Sender& sender, void (Owner::*signal)(Args...)) {
    return {sender, signal};
}

}  // namespace rollwell
