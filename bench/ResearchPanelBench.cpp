#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "App/GameApp.h"
#include "Economy/Research/ResearchManager.h"
#include "Engine/Platform/Log.h"
#include "Engine/UI/RecycledList.h"
#include "Engine/UI/ScrollRect.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Interface/Research/ResearchPanelController.h"
#include "support/TempDir.h"

namespace {

// How a benchmark moves the list before each frame.
enum class Motion { NONE, JUMPS, FLING };

// The game scene with the research panel open on a tab, past the start-up
// timeline; each iteration is one frame. JUMPS moves the list `scroll` down
// before it (back to the top at the end); FLING keeps it gliding as a touch
// fling leaves it, flung again whenever it slows. With `rows` the list holds
// that many rows (the tab's own, repeated).
void RunResearchPanel(benchmark::State& state, bool epicTab, Motion motion, float scroll, int rows = 0) {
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
        if (list == nullptr || controller->PanelData.empty()) {
            state.SkipWithError("the research list is not there");
            return;
        }
        const std::size_t own = controller->PanelData.size();
        while (controller->PanelData.size() < static_cast<std::size_t>(rows)) {
            controller->PanelData.push_back(std::make_shared<Ondara::EpicResearchData>(
                *std::static_pointer_cast<Ondara::EpicResearchData>(controller->PanelData[controller->PanelData.size() % own])));
        }
        if (rows > 0) {
            list->ReloadData();
            app.StepHeadless();
        }
        Engine::ScrollRect* scrollRect = list->scrollRect();
        double travelled = 0;
        for (auto _ : state) {
            const float before = list->scrollPosition();
            if (motion == Motion::JUMPS) {
                float next = list->scrollPosition() + scroll;
                if (next > list->scrollSize()) next = 0;
                list->SetScrollPosition(next);
            } else if (motion == Motion::FLING && std::abs(scrollRect->velocity().y) < scroll / 2) {
                if (list->scrollPosition() >= list->scrollSize() - 1) list->SetScrollPosition(0);
                scrollRect->SetVelocity({0, scroll});
            }
            app.StepHeadless();
            travelled += std::abs(list->scrollPosition() - before);
        }
        // How far the list moved a frame, so a run that stood still shows.
        state.counters["unitsPerFrame"] = travelled / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
        state.counters["rows"] = static_cast<double>(list->numberOfCells());
        app.Shutdown();
    }
    Engine::Log::CloseFile();
}

// One frame with the basic research open: its rows rebuilt from the key store every frame.
void ResearchPanelBasicFrame(benchmark::State& state) { RunResearchPanel(state, false, Motion::NONE, 0); }
// One frame of a fast scroll through the advanced research list (rows recycled as they pass).
void ResearchPanelEpicFastScroll(benchmark::State& state) { RunResearchPanel(state, true, Motion::JUMPS, 120); }
// One frame of a touch fling through a recycled list of 200 advanced research rows.
void ResearchPanel200RowsFling(benchmark::State& state) { RunResearchPanel(state, true, Motion::FLING, 4000, 200); }

}  // namespace

BENCHMARK(ResearchPanelBasicFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(ResearchPanelEpicFastScroll)->Unit(benchmark::kMicrosecond);
BENCHMARK(ResearchPanel200RowsFling)->Unit(benchmark::kMicrosecond);
