/*
 * Checks that closures handed to MainThread::Post wait in the runtime's queue until a frame runs
 * them, in posting order, on the thread that steps the engine. A TestEngine supplies the runtime,
 * and Step runs one frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "Engine/Async/MainThread.h"
#include "Engine/Async/UnobservedErrors.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

TEST(MainThreadTest, WorkPostedFromAnotherThreadRunsInTheNextFrameInOrder) {
    Testing::TestEngine engine;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    bool allOnMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            // The index is captured by value because the loop has moved on long before the closure
            // runs.
            Engine::MainThread::Post([&, i] {
                ran.push_back(i);
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
            });
        }
    });
    // Joining before the checks means ran is read without a race and all hundred posts are in.
    worker.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(engine.runtime().mainThread().pendingCount(), 100u);
    engine.Step();
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);
    EXPECT_TRUE(allOnMain);
}

TEST(MainThreadTest, WorkPostedWhileDrainingWaitsAndErrorsAreReported) {
    Testing::TestEngine engine;
    std::vector<std::string> errors;
    Engine::UnobservedErrors::SetHandler([&](const std::exception_ptr&) { errors.emplace_back("error"); });
    int later = 0;
    // The inner closure is posted during the first drain, so it has to wait for the second Step.
    Engine::MainThread::Post([&] { Engine::MainThread::Post([&] { ++later; }); });
    Engine::MainThread::Post([] { throw std::runtime_error("posted work failed"); });
    engine.Step();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(errors.size(), 1u);
    engine.Step();
    EXPECT_EQ(later, 1);
}

TEST(MainThreadTest, WithoutARuntimeWorkIsDropped) {
    Testing::LogCapture capture;
    bool ran = false;
    Engine::MainThread::Post([&] { ran = true; });
    // No TestEngine exists here, so there is no queue to hold the closure.
    EXPECT_FALSE(ran);
    EXPECT_TRUE(capture.Contains(Engine::Log::Level::WARNING, "dropped"));
}
