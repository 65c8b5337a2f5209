#include <benchmark/benchmark.h>

#include "App/GameApp.h"
#include "Economy/Research/ResearchManager.h"
#include "Engine/Platform/Log.h"
#include "Engine/UI/RecycledList.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Interface/Research/ResearchPanelController.h"
#include "support/TempDir.h"

namespace {

// The game scene with the research panel open on a tab, past the start-up
// timeline; each iteration is one frame, with `scroll` moving the list a
// fling's worth down (and back up at the end) before it.
void RunResearchPanel(benchmark::State& state, bool epicTab, float scroll) {
    Testing::TempDir data;
    {
        Ondara::App::GameApp app({true, 0, data.path().string(), ""});
        app.StepHeadless();
        if (Ondara::Storage::LocalDatabase::Instance != nullptr) {
            Ondara::Storage::LocalDatabase::Instance->Set(Ondara::Storage::LocalData::Policy, 1);
        }
        for (int frame = 0; frame < 10 * 60; ++frame) app.StepHeadless();
        if (!Ondara::SceneHelper::IsGameScene() || Ondara::GameSceneManager::Instance == nullptr) {
            state.SkipWithError("the game scene did not load");
            return;
        }
        Ondara::GameSceneManager::Instance->SceneOpener("research", 0, false);
        if (epicTab && Ondara::ResearchManager::Instance != nullptr) Ondara::ResearchManager::Instance->OpenEpicResearchTab();
        for (int frame = 0; frame < 60; ++frame) app.StepHeadless();
        Ondara::ResearchPanelController* controller =
            epicTab ? static_cast<Ondara::ResearchPanelController*>(Ondara::EpicResearchPanelController::Instance)
                    : Ondara::BasicResearchPanelController::Instance;
        Engine::RecycledList* list = controller != nullptr ? controller->list.Get() : nullptr;
        if (list == nullptr) {
            state.SkipWithError("the research list is not there");
            return;
        }
        for (auto _ : state) {
            if (scroll > 0) {
                float next = list->scrollPosition() + scroll;
                if (next > list->scrollSize()) next = 0;
                list->SetScrollPosition(next);
            }
            app.StepHeadless();
        }
        app.Shutdown();
    }
    Engine::Log::CloseFile();
}

// One frame with the basic research open: its rows rebuilt from the key store every frame.
void ResearchPanelBasicFrame(benchmark::State& state) { RunResearchPanel(state, false, 0); }
// One frame of a fast scroll through the advanced research list (rows recycled as they pass).
void ResearchPanelEpicFastScroll(benchmark::State& state) { RunResearchPanel(state, true, 120); }

}  // namespace

BENCHMARK(ResearchPanelBasicFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(ResearchPanelEpicFastScroll)->Unit(benchmark::kMicrosecond);
