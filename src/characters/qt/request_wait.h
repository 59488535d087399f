#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <coroutine>
#include <memory>

#include "characters/qt/animated_character.h"
#include "kit/qt/game_clock.h"

namespace rollwell {

// `co_await requestFinished(context, request)`: resumes once the character
// has finished the request (done, failed or cut short). The flow goes on
// from the event loop, never from inside the character's own work, which
// it may change; it is dropped when `context` goes first.
class RequestWait {
public:
    RequestWait(QObject& context, RequestHandle request) : context_(&context), request_(std::move(request)) {}
    bool await_ready() const noexcept { return !request_ || request_->finished(); }
    void await_suspend(std::coroutine_handle<> flow) const {
        auto work = std::make_shared<GameWork>();
        request_->whenFinished([context = QPointer<QObject>(context_), flow, work] {
            if (context == nullptr) return;
            QTimer::singleShot(0, context.data(), [flow, work]() mutable {
                work.reset();
                flow.resume();
            });
        });
    }
    void await_resume() const noexcept {}

private:
    QObject* context_;
    RequestHandle request_;
};

inline RequestWait requestFinished(QObject& context, RequestHandle request) { return {context, std::move(request)}; }

}  // namespace rollwell
