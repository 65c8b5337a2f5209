/*
 * Times one drawn frame of the game scene while the boost panel is open, once without boosts and
 * once with four. Both benchmarks share one routine, which starts the game in a temporary folder,
 * steps it headless until the scene is up, opens the panel and then puts in a renderer that counts
 * draw commands. The scene has to be up before the boosts are touched.
 */
#include <benchmark/benchmark.h>

#include <cstddef>

#include "App/GameApp.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/DrawList.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "support/TempDir.h"

namespace {

class ListReader final : public Engine::Renderer {
public:
    // Adds up over the frames, so that dividing by the iterations gives the mean per frame.
    void Draw(const Engine::DrawList& list) override { commands += list.commands.size(); }
    std::size_t commands = 0;
};

// One drawn frame of the game scene with the boost panel open, with four
// boosts running (their countdowns, the HUD strip's views, the rows) or none.
void BoostPanelFrame(benchmark::State& state, bool boosted) {
    Testing::TempDir data;
    {
        // The inner block ends the game before the log is closed and before the temporary folder
        // goes.
        Ondara::App::GameApp app({true, 0, data.path().string(), ""});
        app.StepHeadless();
        if (Ondara::Storage::LocalDatabase::Instance != nullptr) {
            Ondara::Storage::LocalDatabase::Instance->Set(Ondara::Storage::LocalData::Policy, 1);
        }
        for (int frame = 0; frame < 10 * 60; ++frame) app.StepHeadless();
        Ondara::Boosts::BoostManager* boosts = Ondara::Boosts::BoostManager::Instance;
        if (!Ondara::SceneHelper::IsGameScene() || boosts == nullptr || !boosts->Initialized) {
            state.SkipWithError("the game scene or its boosts did not start");
            return;
        }
        if (boosted) {
            for (const char* name : {"Double Earning", "Drill Coating", "Clon-O-Mat", "Gem Detector"}) {
                boosts->ActivateBoost(boosts->GetBoostByName(name), false, 0);
            }
        }
        Ondara::ManagerCalls::OpenScene("boosts", 0, true);
        for (int frame = 0; frame < 60; ++frame) app.StepHeadless();
        ListReader reader;
        // Attached after the set-up frames, so the count holds timed frames alone.
        app.runtime().SetRenderer(&reader);
        for (auto _ : state) app.runtime().Step(Ondara::App::GameApp::FRAME_SECONDS);
        state.counters["commands"] = static_cast<double>(reader.commands) / static_cast<double>(state.iterations());
        // The reader is destroyed before the game, so the runtime must let go of its pointer
        // first.
        app.runtime().SetRenderer(nullptr);
        app.Shutdown();
    }
    Engine::Log::CloseFile();
}

void BoostPanelFrameWithoutBoosts(benchmark::State& state) { BoostPanelFrame(state, false); }
void BoostPanelFrameWithFourBoosts(benchmark::State& state) { BoostPanelFrame(state, true); }

}  // namespace

BENCHMARK(BoostPanelFrameWithoutBoosts);
BENCHMARK(BoostPanelFrameWithFourBoosts);
