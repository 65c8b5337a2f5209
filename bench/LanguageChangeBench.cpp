#include <benchmark/benchmark.h>

#include "App/GameApp.h"
#include "Engine/Platform/Log.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Foundation/Localization/LocalizationUIManager.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "support/TempDir.h"

namespace {

using Ondara::Localization::LocalizationManager;
using Ondara::Localization::LocalizationUIManager;

// A full language change on the game scene with every panel built: the change
// itself and the frames until both of its refreshes (texts, language rows,
// research and colony panels) have run to the end. Alternates Russian and
// Japanese, so that each change really changes every text.
void LanguageChangeRefresh(benchmark::State& state) {
    Testing::TempDir data;
    {
        Ondara::App::GameApp app({true, 0, data.path().string(), ""});
        app.StepHeadless();  // the loading scene makes the key store
        if (Ondara::Storage::LocalDatabase::Instance != nullptr) {
            Ondara::Storage::LocalDatabase::Instance->Set(Ondara::Storage::LocalData::Policy, 1);
        }
        for (int frame = 0; frame < 10 * 60; ++frame) app.StepHeadless();
        if (!Ondara::SceneHelper::IsGameScene() || LocalizationManager::Instance == nullptr ||
            LocalizationUIManager::Instance == nullptr) {
            state.SkipWithError("the game scene did not load");
            return;
        }
        bool russian = true;
        for (auto _ : state) {
            const int before = LocalizationUIManager::Instance->CompletedRefreshes();
            LocalizationManager::Instance->ChangeLanguage(russian ? "ru" : "ja");
            russian = !russian;
            int frames = 0;
            while (LocalizationUIManager::Instance->CompletedRefreshes() < before + 2 && frames < 60) {
                app.StepHeadless();
                ++frames;
            }
            if (frames == 60) {
                state.SkipWithError("a refresh did not finish");
                break;
            }
        }
        app.Shutdown();
    }
    Engine::Log::CloseFile();
}

}  // namespace

BENCHMARK(LanguageChangeRefresh)->Unit(benchmark::kMillisecond);
