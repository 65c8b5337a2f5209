#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <optional>
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Net/HttpClient.h"
#include "support/Backend/LoopbackBackend.h"
#include "support/TestEngine.h"

namespace Testing {

// Steps the headless engine until a task completes. Between frames it blocks
// until the HTTP worker posts its completion (a condition, not a sleep); the
// limit only guards against a hang.
template <typename T>
void StepUntilCompleted(TestEngine& engine, Engine::Task<T>& task, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!task.IsCompleted()) {
        engine.Step();
        if (task.IsCompleted()) break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ADD_FAILURE() << "the task did not complete in time";
            return;
        }
        engine.runtime().mainThread().WaitForWork(left);
    }
}

// The error a task ended with, as E; fails the test when it succeeded or
// ended with another error.
template <typename E, typename T>
std::optional<E> FailureOf(TestEngine& engine, Engine::Task<T> task) {
    StepUntilCompleted(engine, task);
    if (!task.IsCompleted()) return std::nullopt;
    try {
        task.GetResult();
    } catch (const E& error) {
        return error;
    } catch (const std::exception& other) {
        ADD_FAILURE() << "another error: " << other.what();
        return std::nullopt;
    }
    ADD_FAILURE() << "the task succeeded";
    return std::nullopt;
}

// An engine, the loopback backend and one shared HTTP client (destroyed in
// that order, reversed).
class ClientTest : public ::testing::Test {
protected:
    template <typename T>
    decltype(auto) Await(Engine::Task<T> task) {
        StepUntilCompleted(engine, task);
        if constexpr (std::is_void_v<T>) {
            task.GetResult();
        } else {
            return T(task.GetResult());
        }
    }

    template <typename E, typename T>
    std::optional<E> Failure(Engine::Task<T> task) {
        return FailureOf<E>(engine, std::move(task));
    }

    TestEngine engine;
    LoopbackBackend backend;
    Engine::HttpClient http;
};

}  // namespace Testing
