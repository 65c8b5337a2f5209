#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "SessionTestFixture.h"

namespace Testing {
namespace {

// A backend that misbehaves for a minute of game time: the frames never wait
// for it, nothing breaks, and the session signs in once it behaves.
TEST_F(SessionTest, AMisbehavingBackendNeverStallsTheFramesAndIsSignedInToOnceItBehaves) {
    BackendAnswer slow = BackendAnswer::Text(200, "Hello World!");
    slow.delayMilliseconds = 5000;
    BackendAnswer dropped;
    dropped.dropConnection = true;
    const struct {
        const char* name;
        BackendAnswer hello;
        BackendAnswer rest;
    } cases[] = {
        {"slow", slow, slow},
        {"dropped connections", dropped, dropped},
        {"garbage", BackendAnswer::Text(200, "Hello World!"), BackendAnswer::Json(200, "{\"user\": [garbage")},
    };
    const char* const routes[][2] = {{"POST", "/auth/google"}, {"POST", "/users"}, {"POST", "/presences/me/login"},
                                     {"GET", "/getdbtime"}, {"POST", "/cloudsave/me"}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        backend.Script("GET", "/", entry.hello);
        for (const auto& route : routes) backend.Script(route[0], route[1], entry.rest);
        Start();
        double longestFrame = 0;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            const auto before = std::chrono::steady_clock::now();
            engine.Step();
            longestFrame = std::max(longestFrame, std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
        }
        // Far below the 5 s answers: no frame waited for the backend.
        EXPECT_LT(longestFrame, 1.0);
        EXPECT_FALSE(session->IsDataLoaded);
        backend.ClearScripts();
        EXPECT_TRUE(RunUntil([&] { return session->IsDataLoaded; }, 25));
        Engine::Destroy(session->gameObject());
        Run(0.1);
        ASSERT_EQ(NetworkManager::Instance, nullptr);
    }
}

}  // namespace
}  // namespace Testing
