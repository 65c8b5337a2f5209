/*
 * Builds a runtime on a test's own store, clock and data folder, then advances it only when told
 * to. RunFor and RunUntil turn seconds into whole frames, and all stepping ends in Step(dt).
 */
#include "support/TestEngine.h"

#include <cmath>

#include "Engine/Platform/Application.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/MemoryPreferencesStore.h"
#include "Foundation/Localization/LocalizationFacade.h"

namespace Testing {

TestEngine::TestEngine() : TestEngine(Options{}) {}

TestEngine::TestEngine(const Options& options)
    : options(options), preferencesStore(std::make_unique<Engine::MemoryPreferencesStore>()) {
    Engine::Application::Settings settings;
    settings.dataDir = dataDir.path().string();
    settings.version = ONDARA_VERSION;
    Engine::Application::Configure(settings);
    wallClock.SetUtcNow(StartUtc());
    Engine::Runtime::Options runtimeOptions;
    runtimeOptions.randomSeed = options.seed;
    runtimeOptions.sceneLoadFrames = options.sceneLoadFrames;
    engine = std::make_unique<Engine::Runtime>(runtimeOptions);
    // The runtime gets bare pointers to the store and the clock, both owned here, so they must
    // outlive it.
    engine->SetPreferences(preferencesStore.get());
    engine->SetClockSource(&wallClock);
    // As the game's front end does.
    Ondara::LocalizationFacade::UseGameTables();
}

TestEngine::~TestEngine() {
    // The runtime goes first, while its store, clock and folder still exist. The log file is then
    // closed before the dataDir member deletes the folder.
    engine.reset();
    Engine::Log::CloseFile();
}

void TestEngine::Step(double dt) { engine->Step(dt); }

void TestEngine::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

// Rounds to the nearest frame, since a quotient a hair under 60 would lose a frame if truncated.
// At 60 frames a second, 2.5 seconds is 150 frames.
void TestEngine::RunFor(double seconds) { StepFrames(static_cast<int>(std::llround(seconds / options.frameSeconds))); }

bool TestEngine::RunUntil(const std::function<bool()>& pred, double maxSeconds) {
    const auto maxFrames = std::llround(maxSeconds / options.frameSeconds);
    for (long long frame = 0;; ++frame) {
        // Tested before the limit, so the state after the last frame still counts, and a limit of
        // 0 tests once without stepping.
        if (pred()) return true;
        if (frame >= maxFrames) return false;
        Step();
    }
}

void TestEngine::SetTimeScale(float scale) { engine->time().timeScale = scale < 0 ? 0 : scale; }

void TestEngine::SetPreferences(std::unique_ptr<Engine::PreferencesStore> store) {
    preferencesStore = std::move(store);
    engine->SetPreferences(preferencesStore.get());
}

}  // namespace Testing
