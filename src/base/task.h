#pragma once

namespace rollwell {
template <typename T = void>
class Task;
}  // namespace rollwell

// The windows' headers bring this one to moc, which cannot read the
// standard library's coroutine headers; it needs no more than the name.
#ifndef Q_MOC_RUN

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace rollwell {

namespace task_detail {

struct PromiseBase {
    std::coroutine_handle<> continuation;
    bool detached = false;
};

// At its end a task hands over to its awaiter; a started flow nobody awaits
// frees itself.
struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept {
        PromiseBase& promise = done.promise();
        if (promise.continuation) return promise.continuation;
        if (promise.detached) done.destroy();
        return std::noop_coroutine();
    }
    void await_resume() noexcept {}
};

template <typename T>
struct ResultKeeper {
    std::optional<T> value;
    void return_value(T result) { value = std::move(result); }
};

template <>
struct ResultKeeper<void> {
    void return_void() noexcept {}
};

template <typename T>
struct Promise : PromiseBase, ResultKeeper<T> {
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    // The game's flows do not throw: a throw is a fault, and ends the program where it happened.
    void unhandled_exception() noexcept { std::terminate(); }
    Task<T> get_return_object() noexcept;
};

}  // namespace task_detail

// A step of a game flow that may have to wait (for a speech, the dice, the
// player's answer): a coroutine that runs when it is awaited, and resumes
// whoever awaited it once it finishes. A flow nobody awaits is set going
// with `startFlow`. Nothing here blocks: a step that waits suspends, and the
// thing it waits for resumes it.
//
// GCC 12 drops a coroutine whose `if` or `while` condition holds a
// co_await: await into a variable first.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = task_detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle handle) noexcept : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiter) noexcept {
        handle_.promise().continuation = awaiter;
        return handle_;
    }
    T await_resume() {
        if constexpr (!std::is_void_v<T>) return std::move(*handle_.promise().value);
    }

    // Runs the flow up to its first wait; it frees itself when it ends.
    void start() && {
        Handle handle = std::exchange(handle_, {});
        handle.promise().detached = true;
        handle.resume();
    }

private:
    Handle handle_;
};

template <typename T>
Task<T> task_detail::Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}

// Sets a flow going that nobody awaits (a command the player gave).
inline void startFlow(Task<> flow) { std::move(flow).start(); }

}  // namespace rollwell

#endif  // Q_MOC_RUN
