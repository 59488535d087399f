#pragma once

#include <memory>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "base/task.h"

namespace rollwell::testing {

namespace detail {
template <typename T>
Task<> keepResult(Task<T> step, std::shared_ptr<std::optional<T>> result) {
    *result = co_await step;
}
inline Task<> markFinished(Task<> step, std::shared_ptr<bool> finished) {
    co_await step;
    *finished = true;
}
}  // namespace detail

// Runs a step whose waits the test's fakes all answer at once, and gives
// its result; a step left waiting is a failure.
template <typename T>
T finishNow(Task<T> step) {
    auto result = std::make_shared<std::optional<T>>();
    startFlow(detail::keepResult(std::move(step), result));
    if (!result->has_value()) {
        ADD_FAILURE() << "the step is still waiting";
        return T{};
    }
    return **result;
}

inline void finishNow(Task<> step) {
    auto finished = std::make_shared<bool>(false);
    startFlow(detail::markFinished(std::move(step), finished));
    EXPECT_TRUE(*finished) << "the step is still waiting";
}

}  // namespace rollwell::testing
