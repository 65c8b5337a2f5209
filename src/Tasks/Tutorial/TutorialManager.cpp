/*
 * Drives the tutorial from a saved step index. Awake collects the steps, lets the skip rule raise
 * the stored index and then loads the current step from it. Start either hides the tutorial's UI
 * or launches a loop that, about once a second, runs the current step and advances when it reports
 * being finished. The index in the local database is the shared state: finishing a step writes it
 * first, and the next step is chosen by reading it back.
 */
#include "Tasks/Tutorial/TutorialManager.h"

#include <algorithm>
#include <string>

#include "Engine/Async/Async.h"
#include "Engine/Async/CancellationToken.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/InvariantNumber.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Economy/Views/MainUIView.h"

namespace Ondara::Tasks::Tutorial {

bool TutorialManager::DevelopmentSwitchAllowed() {
#ifdef ONDARA_DEVELOPER_SWITCHES
    return true;
#else
    return false;
#endif
}

bool TutorialManager::DisabledForDevelopment() {
    if (!DevelopmentSwitchAllowed()) return false;
    const auto value = Engine::Application::GetEnvironmentVariable(DISABLE_VARIABLE);
    // An empty value or "0" counts as off; other text, even "false", counts as on.
    return value.has_value() && !value->empty() && *value != "0";
}

void TutorialManager::Awake() {
    if (!DevelopmentSwitchAllowed()) disableTutorial = false;
    InitializeTutorials();
    // Must stay between its neighbours: it needs the filled list for StepCount(), and the index is
    // read from the store right after it.
    ApplySkipRule();
    InitializeCurrentTutorial();
}

void TutorialManager::Start() {
    if (disableTutorial) {
        if (Engine::GameObject* ui = tutorialUI.Get()) ui->SetActive(false);
        return;
    }
    TutorialExecutionTask().Forget();
}

void TutorialManager::InitializeTutorials() {
    tutorialList.clear();
    for (Tutorial* step : gameObject()->GetComponentsInChildren<Tutorial>(true)) tutorialList.emplace_back(step);
}

void TutorialManager::ApplySkipRule() {
    Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
    if (store == nullptr) return;
    double lifetimeEarnings = 0;
    // A damaged amount counts as none.
    if (!Engine::Text::TryParseInvariantDouble(store->GetString(Storage::LocalData::LifetimeEarnings), lifetimeEarnings)) {
        lifetimeEarnings = 0;
    }
    // One sign is enough, and the limits themselves still play: earnings of exactly 1000 keep the
    // tutorial, 1000.5 skips it.
    if (store->GetInt(Storage::LocalData::LegacyTutorialSituation) > SKIP_ABOVE_LEGACY_SITUATION ||
        lifetimeEarnings > SKIP_ABOVE_LIFETIME_EARNINGS || store->GetInt(Storage::LocalData::Map) > 0) {
        store->Set(Storage::LocalData::TutorialIndex, StepCount());
    }
}

void TutorialManager::InitializeCurrentTutorial() {
    if (tutorialList.empty()) return;
    if (disableTutorial) {
        currentTutorialIndex = StepCount();
        return;
    }
    Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
    // The saved index is outside input: a damaged negative one starts from the first step.
    currentTutorialIndex = store != nullptr ? std::max(0, store->GetInt(Storage::LocalData::TutorialIndex)) : 0;
    // Null once the index has reached StepCount(), as no step has that order when orders run from
    // 0.
    currentTutorial = GetTutorialAt(currentTutorialIndex);
}

// Matches on Order(), not on list position, so the children may stand in any sequence; of two
// steps with the same order the first in the list wins.
Tutorial* TutorialManager::GetTutorialAt(int order) const {
    for (const Engine::Ref<Tutorial>& step : tutorialList) {
        if (step && step->Order() == order) return step.Get();
    }
    return nullptr;
}

void TutorialManager::FinishTutorial() {
    // Fired before the increment so that it carries the step just done: finishing step 3 reports
    // 3, then stores 4.
    Analytics::AnalyticsManager::TutorialProgressionCompletedEvent.Fire(currentTutorialIndex);
    currentTutorialIndex += 1;
    if (Storage::LocalDatabase* store = Storage::LocalDatabase::Instance) store->Set(Storage::LocalData::TutorialIndex, currentTutorialIndex);
    InitializeCurrentTutorial();
    if (IsTutorialFinished()) Analytics::AnalyticsManager::TutorialFinishEvent.Fire();
}

Engine::Task<void> TutorialManager::TutorialExecutionTask() {
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    // The manager can be destroyed while this task is suspended, so self is tested again after
    // each await.
    Engine::Ref<TutorialManager> self(this);
    try {
        while (self && !self->IsTutorialFinished()) {
            if (!self->currentTutorial) self->InitializeCurrentTutorial();
            if (Tutorial* step = self->currentTutorial.Get()) {
                if (step->CanExecute()) {
                    if (self->currentTutorialIndex == 0 && MainUIView::Instance != nullptr) MainUIView::Instance->ActivateUI();
                    auto run = step->ExecuteTutorial();
                    co_await run;
                } else if (self->currentTutorialIndex == 0 && MainUIView::Instance != nullptr) {
                    MainUIView::Instance->DisableUI();
                }
                // A step that returns unfinished stays current and is run again on a later pass,
                // provided CanExecute() still holds.
                if (self && self->currentTutorial && self->currentTutorial->IsFinished()) self->FinishTutorial();
            }
            auto wait = Engine::Async::Delay(LOOP_SECONDS, Engine::DelayType::SCALED, token);
            co_await wait;
        }
    } catch (const Engine::OperationCanceledException&) {
    }
}

}  // namespace Ondara::Tasks::Tutorial
