/*
 * Fills one progress bar from two waits: the choice of language takes the first half, the loading
 * of the target scene the second. A single coroutine begun in Start polls both frame by frame; it
 * ends early if its token is cancelled or the language takes too long.
 */
#include "Foundation/SceneFlow/LevelChangerManager.h"

#include "Engine/Async/Async.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Time.h"

namespace Ondara {

using Engine::Async::Delay;
using Engine::Async::Yield;

// Half done gives 25 and complete gives 50, where the scene's share starts; fractions are cut off,
// so 0.99 gives 49.
int LevelChangerManager::LocaleSliderValue(float downloadFraction) { return static_cast<int>(downloadFraction * 50.0f); }

int LevelChangerManager::SceneSliderValue(float loadProgress) {
    // Progress stops short of 1 while activation is held back, so the threshold counts as full;
    // below it, 0.5 gives 75.
    if (loadProgress >= ACTIVATION_PROGRESS) return 100;
    return 50 + static_cast<int>(loadProgress * 50.0f);
}

void LevelChangerManager::Start() {
    // The loader's object goes with the loading scene; so does its run.
    LoadTargetScene(GetCancellationTokenOnDestroy()).Forget();
}

void LevelChangerManager::ShowProgress(int value) {
    if (Engine::Slider* bar = slider.Get()) bar->SetValue(static_cast<float>(value));
}

Engine::Task<void> LevelChangerManager::LoadTargetScene(Engine::CancellationToken token) {
    co_await Delay(START_WAIT_SECONDS, Engine::DelayType::SCALED, token);

    auto locale = Engine::Localization::LocalizationSettings::Current().SelectedLocaleAsync();
    float waited = 0;
    while (!locale->IsDone()) {
        if (waited >= LOCALE_TIMEOUT_SECONDS) {
            Engine::Log::Error("[LevelChangerManager] The language could not be chosen in time; quitting.");
            Engine::Application::Quit();
            co_return;
        }
        ShowProgress(LocaleSliderValue(locale->PercentComplete()));
        co_await Yield(token);
        // Unscaled, so the timeout keeps counting even at a time scale of zero, unlike the delays.
        waited += Engine::Time::unscaledDeltaTime();
    }
    Engine::Log::Info("Localization initialized!");

    auto load = Engine::SceneManager::LoadSceneAsync(targetScene);
    load->SetAllowSceneActivation(false);
    while (!load->isDone()) {
        const int shown = SceneSliderValue(load->progress());
        ShowProgress(shown);
        // The second condition makes the pause happen once; afterwards the loop only yields until
        // the load is done.
        if (shown == 100 && !load->allowSceneActivation()) {
            co_await Delay(ACTIVATION_WAIT_SECONDS, Engine::DelayType::SCALED, token);
            load->SetAllowSceneActivation(true);
        }
        co_await Yield(token);
    }
}

}  // namespace Ondara
