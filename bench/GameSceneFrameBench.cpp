#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "App/GameApp.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/DrawList.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "support/TempDir.h"

namespace {

// Takes each frame's list as a window's renderer would, and draws nothing.
class ListReader final : public Engine::Renderer {
public:
    void Draw(const Engine::DrawList& list) override { commands += list.commands.size(); }
    std::size_t commands = 0;
};

// Frames of the game scene as `ondara --headless` runs them: every manager,
// panel and canvas of the scene and no pointer, for a player who has accepted
// the privacy policy and is past the start-up timeline. With `drawn`, a
// renderer reads the draw list, as in the window.
void RunGameScene(benchmark::State& state, bool drawn) {
    Testing::TempDir data;
    {
        Ondara::App::GameApp app({true, 0, data.path().string(), ""});
        app.StepHeadless();  // the loading scene makes the key store
        if (Ondara::Storage::LocalDatabase::Instance != nullptr) {
            Ondara::Storage::LocalDatabase::Instance->Set(Ondara::Storage::LocalData::Policy, 1);
        }
        for (int frame = 0; frame < 10 * 60; ++frame) app.StepHeadless();
        if (!Ondara::SceneHelper::IsGameScene()) {
            state.SkipWithError("the game scene did not load");
            return;
        }
        ListReader reader;
        for (auto _ : state) {
            if (drawn) {
                app.runtime().SetRenderer(&reader);
                app.runtime().Step(Ondara::App::GameApp::FRAME_SECONDS);
            } else {
                app.StepHeadless();
            }
        }
        if (drawn) state.counters["commands"] = static_cast<double>(reader.commands) / static_cast<double>(state.iterations());
        app.runtime().SetRenderer(nullptr);
        app.Shutdown();
    }
    Engine::Log::CloseFile();
}

// One whole headless frame of the game scene.
void GameSceneFrame(benchmark::State& state) { RunGameScene(state, false); }
// The same frame with its draw list built and read.
void GameSceneFrameDrawn(benchmark::State& state) { RunGameScene(state, true); }

}  // namespace

BENCHMARK(GameSceneFrame);
BENCHMARK(GameSceneFrameDrawn);
