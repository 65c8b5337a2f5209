/*
 * Measures the shop panel inside a whole headless game: one benchmark rebuilds its list each
 * iteration, the other scrolls it and counts draw commands. Both start through StartWithShop and
 * use the panel's static Instance, which is there to use only once that has returned true. The
 * temporary folder sits outside the inner block, so the app is gone before its data folder is.
 */
#include <benchmark/benchmark.h>

#include <cstddef>

#include "App/GameApp.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/DrawList.h"
#include "Engine/UI/ScrollRect.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Shop/ShopPanelController.h"
#include "LiveOps/Shop/ShopUIButtons.h"
#include "support/FakeShopStore.h"
#include "support/TempDir.h"

namespace {

using Ondara::Shop::ShopPanelController;

// Takes each frame's draw list and adds up its commands without drawing a pixel, so the timing
// covers making the list and not painting it.
class ListReader final : public Engine::Renderer {
public:
    void Draw(const Engine::DrawList& list) override { commands += list.commands.size(); }
    std::size_t commands = 0;
};

// The game scene started with a store, the shop's list built.
bool StartWithShop(Ondara::App::GameApp& app, Testing::FakeShopStore& store) {
    app.StepHeadless();
    // Comes after the app's constructor, which calls UseStore with a local store of its own.
    store.Install();
    if (Ondara::Storage::LocalDatabase::Instance != nullptr) {
        Ondara::Storage::LocalDatabase::Instance->Set(Ondara::Storage::LocalData::Policy, 1);
    }
    for (int frame = 0; frame < 10 * 60; ++frame) app.StepHeadless();
    return Ondara::SceneHelper::IsGameScene() && ShopPanelController::Instance != nullptr && ShopPanelController::Instance->IsInitialized;
}

// Rebuilding the whole list: the entries, every cell from its template and its data, laid out in one frame.
void ShopBuild(benchmark::State& state) {
    Testing::TempDir data;
    {
        Testing::FakeShopStore store;
        Ondara::App::GameApp app({true, 0, data.path().string(), ""});
        if (!StartWithShop(app, store)) {
            state.SkipWithError("the game scene or its shop did not start");
            return;
        }
        ShopPanelController::Instance->OpenShopUI();
        for (auto _ : state) {
            ShopPanelController::Instance->Refresh();
            // StepHeadless left the app's null renderer in place, so this frame covers the rebuild
            // and the layout but not the drawing.
            app.runtime().Step(Ondara::App::GameApp::FRAME_SECONDS);
        }
        app.Shutdown();
    }
    Engine::Log::CloseFile();
}

// One drawn frame of the game scene with the shop open and its list gliding.
void ShopScrollingFrame(benchmark::State& state) {
    Testing::TempDir data;
    {
        Testing::FakeShopStore store;
        Ondara::App::GameApp app({true, 0, data.path().string(), ""});
        if (!StartWithShop(app, store)) {
            state.SkipWithError("the game scene or its shop did not start");
            return;
        }
        Ondara::Shop::ShopUIButtons buttons;
        buttons.OpenShopUI();
        for (int frame = 0; frame < 90; ++frame) app.StepHeadless();
        auto* scroll = ShopPanelController::Instance->scroller->GetComponent<Engine::ScrollRect>();
        ListReader reader;
        app.runtime().SetRenderer(&reader);
        // The test sees the count before the increment and the sign after it: 0 becomes 1 and sets
        // 1500, 60 becomes 61 and sets -1500, 120 becomes 121 and sets 1500 again.
        int frame = 0;
        for (auto _ : state) {
            // Up and down again, so the list never rests at an end.
            if (frame++ % 60 == 0) scroll->SetVelocity({0, frame % 120 < 60 ? 1500.0f : -1500.0f});
            // StepHeadless would put the null renderer back and the reader would get no lists, so
            // the runtime is stepped directly.
            app.runtime().Step(Ondara::App::GameApp::FRAME_SECONDS);
        }
        state.counters["commands"] = static_cast<double>(reader.commands) / static_cast<double>(state.iterations());
        // The reader is destroyed before the app, so the runtime must drop its pointer first.
        app.runtime().SetRenderer(nullptr);
        app.Shutdown();
    }
    Engine::Log::CloseFile();
}

}  // namespace

BENCHMARK(ShopBuild);
BENCHMARK(ShopScrollingFrame);
