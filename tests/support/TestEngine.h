#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PreferencesStore.h"
#include "Engine/Time/Clock.h"
#include "support/TempDir.h"

namespace Testing {

// A headless engine for tests, stepped frame by frame on a simulated clock
// (never the real one). The runtime it makes is Runtime::Current() while it
// lives. Preferences default to an in-memory store; Random is seeded; the wall
// clock is a manual one standing at START_UTC; the data folder is a fresh
// temporary folder, so nothing is written to the user's own.
class TestEngine {
public:
    struct Options {
        std::uint32_t seed = 12345;
        double frameSeconds = 1.0 / 60.0;
        int sceneLoadFrames = 5;
    };

    static Engine::DateTime StartUtc() { return Engine::DateTime(2026, 12, 18, 12, 0, 0, Engine::DateTimeKind::UTC); }

    TestEngine();
    explicit TestEngine(const Options& options);
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    Engine::Runtime& runtime() { return *engine; }

    // One frame of dt unscaled seconds (the time scale applies to the scaled clock).
    void Step(double dt);
    void Step() { Step(options.frameSeconds); }
    void StepFrames(int frames);
    // Frames of the configured length (60 a second) covering seconds of unscaled time.
    void RunFor(double seconds);
    // Steps until pred holds (checked before each frame) or maxSeconds of
    // unscaled time have passed; returns whether it held.
    bool RunUntil(const std::function<bool()>& pred, double maxSeconds);

    void SetTimeScale(float scale);
    void SetPreferences(std::unique_ptr<Engine::PreferencesStore> store);
    Engine::PreferencesStore& preferences() { return *preferencesStore; }
    Engine::ManualClockSource& clock() { return wallClock; }
    const std::filesystem::path& dataPath() const { return dataDir.path(); }

private:
    Options options;
    TempDir dataDir;
    Engine::ManualClockSource wallClock;
    std::unique_ptr<Engine::PreferencesStore> preferencesStore;
    std::unique_ptr<Engine::Runtime> engine;
};

}  // namespace Testing
