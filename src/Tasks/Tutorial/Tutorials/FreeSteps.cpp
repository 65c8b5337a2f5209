/*
 * Scripts the last two tutorial steps as coroutines that alternate between showing something and
 * polling until the player has done it. TutorialStep10 runs in a fixed order: notices, the gem
 * reward, a guided walk through the boost panel, then a task completed by a meteor burst. The walk
 * moves one finger from buy to activate to close, and lends the boost a tutorial duration
 * meanwhile. TutorialStep11 has only a start condition and the shared opening. Singletons are
 * looked up again after waits, because the scene can change while a coroutine sleeps.
 */
#include "Tasks/Tutorial/Tutorials/FreeSteps.h"

#include "Economy/Planets/StoryManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RecycledList.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Foundation/Utils/AsyncTimingUtils.h"
#include "Interface/Galaxy/GalaxyPanelController.h"
#include "Interface/Hud/WarningNotif.h"
#include "Interface/Views/DailyRewardsView.h"
#include "LiveOps/Boosts/BoostInventoryCellView.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Boosts/BoostPanelController.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "Tasks/Tutorial/TutorialUtils.h"
#include "Tasks/Tutorial/Tutorials/StepActions.h"
#include "World/Cameras/GameCamera.h"
#include "World/Meteors/MeteorManager.h"

namespace Ondara::Tasks::Tutorial::Tutorials {

using namespace Steps;

namespace {

using Boosts::Boost;
using Boosts::BoostManager;
using Panels::Boost::Controller::BoostPanelController;
using Panels::Boost::View::BoostInventoryCellView;

constexpr float METEOR_ZOOM = 25;
// Counted from zero, so this is the second row.
constexpr int BOOST_ROW = 1;
constexpr float BOOST_SCROLL_SECONDS = 0.33f;

// A missing database reads as 0, the same as a reward not yet collected, so the step keeps
// waiting.
int StoredGemRewardSitu() {
    Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
    return store != nullptr ? store->GetInt(Storage::LocalData::GemRewardSitu) : 0;
}

bool HasBoost(const Boost& boost) {
    const BoostManager* boosts = BoostManager::Instance;
    if (boosts == nullptr) return false;
    for (const auto& [owned, count] : boosts->OwnedBoosts) {
        // Compared by address: the argument must be the very object the manager holds, not a copy
        // with the same name.
        if (owned == &boost) return true;
    }
    return false;
}

Engine::RecycledList* BoostList() {
    const BoostPanelController* panel = BoostPanelController::Instance;
    return panel != nullptr ? panel->scroller.Get() : nullptr;
}

// The row's button, or a failure when the row is no boost row.
Engine::RectTransform* BoostRowButton(Engine::Ref<Engine::GameObject> BoostInventoryCellView::*button) {
    Engine::RecycledList* list = BoostList();
    auto* cell = list != nullptr ? dynamic_cast<BoostInventoryCellView*>(list->GetCellViewAtDataIndex(BOOST_ROW)) : nullptr;
    if (cell == nullptr) throw std::runtime_error("the boost list's second row is no boost row");
    Engine::GameObject* target = (cell->*button).Get();
    // A row whose button reference is empty gives null rather than a failure, and ShowFinger then
    // leaves the finger under its present parent.
    return target != nullptr ? Engine::RectTransform::Of(target) : nullptr;
}

// Gives the boost the tutorial's duration for as long as it lives, whatever
// ends the walk (a planet change, a reload, a failure): the catalogue never
// keeps the tutorial's value.
class BoostDurationScope {
public:
    BoostDurationScope(Boost& boost, float tutorialDuration) : boost(&boost), kept(boost.Duration) { boost.Duration = tutorialDuration; }
    ~BoostDurationScope() { Restore(); }
    BoostDurationScope(const BoostDurationScope&) = delete;
    BoostDurationScope& operator=(const BoostDurationScope&) = delete;
    void Restore() {
        if (boost != nullptr) boost->Duration = kept;
        // Forgetting the boost makes a second call harmless: after an early Restore the destructor
        // does nothing and cannot overwrite a duration set since.
        boost = nullptr;
    }

private:
    // Borrowed, not owned, so the boost must outlive the scope. In BoostPanelWalk the shared
    // pointer is declared first and is therefore destroyed last.
    Boost* boost;
    float kept;
};

}  // namespace

Engine::Task<void> TutorialStep10::BoostPanelWalk() {
    BoostManager* boosts = BoostManager::Instance;
    if (boosts == nullptr) co_return;
    std::shared_ptr<Boost> tutorialBoost;
    for (const auto& boost : boosts->Boosts) {
        if (boost && boost->Name == TUTORIAL_BOOST) tutorialBoost = boost;
    }
    if (!tutorialBoost) throw std::out_of_range("the boost catalogue has no Drill Coating");
    // A boost already running leaves nothing to teach, so the walk ends without opening the panel
    // or firing its event.
    if (boosts->IsActive(*tutorialBoost)) co_return;
    GameSceneManager* navigator = GameSceneManager::Instance;
    if (navigator != nullptr) navigator->OpenScene(navigator->GetScene("boosts"), true);
    // The list is looked up on every poll, because the panel may not exist until the scene has
    // opened and its list may be filled later still.
    auto listed = Until([] { return BoostList() != nullptr && BoostList()->isInitialized(); });
    co_await listed;
    // The scroll comes before the lookup because BoostRowButton throws when the list has no boost
    // cell for that row.
    BoostList()->JumpToDataIndex(BOOST_ROW, 0, 0, true, Engine::Ease::LINEAR, BOOST_SCROLL_SECONDS);
    boostFingerConfig.parent = BoostRowButton(&BoostInventoryCellView::buyButton);
    TutorialUtils* utils = TutorialUtils::Instance;
    if (utils != nullptr) utils->ShowFinger(boostFingerConfig, true);
    const TutorialManager* manager = TutorialManager::Instance;
    // In place before the player can buy, and taken back once the boost is active. If the
    // coroutine ends early in between, the destructor puts the old value back. Without a manager
    // the duration is 1800.
    BoostDurationScope duration(*tutorialBoost, static_cast<float>(manager != nullptr ? manager->tutorialBoostCooldown : 1800));
    auto bought = Until([tutorialBoost] { return HasBoost(*tutorialBoost) || !IsAnyPanelOpen(); });
    co_await bought;
    // The row is fetched afresh below, so the list must report itself ready again first.
    auto relisted = Until([] { return BoostList() != nullptr && BoostList()->isInitialized(); });
    co_await relisted;
    // The finger is released before the parent changes. DisableFinger finds the added canvas
    // through that parent, so the other order would leave the buy button above the blocker.
    if ((utils = TutorialUtils::Instance) != nullptr) utils->DisableFinger(boostFingerConfig, true);
    boostFingerConfig.parent = BoostRowButton(&BoostInventoryCellView::activateButton);
    if ((utils = TutorialUtils::Instance) != nullptr) utils->ShowFinger(boostFingerConfig, true);
    // A vanished manager also ends the wait, so the coroutine does not poll for a boost that can
    // no longer start.
    auto active = Until([tutorialBoost] { return BoostManager::Instance == nullptr || BoostManager::Instance->IsActive(*tutorialBoost); });
    co_await active;
    if ((utils = TutorialUtils::Instance) != nullptr) utils->DisableFinger(boostFingerConfig, true);
    if (SpecialEventManager* events = SpecialEventManager::Instance) events->RefreshEventBadgesPosition();
    boostFingerConfig.parent = boostCloseButton ? Engine::RectTransform::Of(boostCloseButton->gameObject()) : nullptr;
    if ((utils = TutorialUtils::Instance) != nullptr) utils->ShowFinger(boostFingerConfig, true);
    duration.Restore();
    auto closed = Until([] { return !IsAnyPanelOpen(); });
    co_await closed;
    if ((utils = TutorialUtils::Instance) != nullptr) utils->DisableFinger(boostFingerConfig, true);
    Analytics::AnalyticsManager::TutorialBoostPanelProcessedEvent.Fire(true, true);
}

Engine::Task<void> TutorialStep10::ExecuteTutorial() {
    auto opening = Tutorial::ExecuteTutorial();
    co_await opening;
    // Runs alongside the step; its five seconds overlap the notices' delay instead of adding to
    // it.
    SlideEventBadges().Forget();
    if (TutorialUtils* utils = TutorialUtils::Instance) utils->ActivateMapInteraction();
    auto notices = Seconds(NOTICES_AFTER_SECONDS);
    co_await notices;
    if (DailyRewardsView::Instance != nullptr && DailyRewardsView::Instance->CanCollectDailyReward() && WarningNotif::Instance != nullptr) {
        WarningNotif::Instance->DailyRewardWarningOpen();
    }
    // A stored 1 skips the warning and passes the wait below at once; a stored 0 shows it and
    // holds the step until the value becomes 1.
    if (StoredGemRewardSitu() == 0 && WarningNotif::Instance != nullptr) WarningNotif::Instance->GemRewardWarningOpen();
    auto gems = Until([] { return StoredGemRewardSitu() == 1; });
    co_await gems;
    Analytics::AnalyticsManager::TutorialGemCollectedEvent.Fire(true, true);
    auto pause = Seconds(AFTER_GEMS_SECONDS);
    co_await pause;
    // The boost walk opens a panel of its own, so it waits for the shop to be gone. A missing shop
    // object counts as closed.
    auto shopClosed = Until([this] { return !shopUI || !shopUI->activeInHierarchy(); });
    co_await shopClosed;
    auto walk = BoostPanelWalk();
    co_await walk;
    if (MeteorManager::Instance != nullptr) MeteorManager::Instance->disableMeteorSpawning = false;
    auto start = StartTutorialTask(7);
    co_await start;
    auto settle = Seconds(1);
    co_await settle;
    // SummonMeteors sets the camera zoom only when no panel is open, so this wait must come first.
    auto noPanel = Until([] { return !IsAnyPanelOpen(); });
    co_await noPanel;
    SummonMeteors();
    auto read = ReadTutorialTask(false);
    std::shared_ptr<Model::Task> task = co_await read;
    auto shot = UntilCompleted(task);
    co_await shot;
    Analytics::AnalyticsManager::TutorialMeteorCompletedEvent.Fire(true, true);
    // The closing animation is started but not awaited; the step is finished straight away.
    if (TutorialUtils* utils = TutorialUtils::Instance) utils->HideWithAnimation();
    isFinished = true;
}

Engine::Task<void> TutorialStep10::SlideEventBadges() {
    auto wait = Seconds(BADGE_SLIDE_AFTER_SECONDS);
    co_await wait;
    // The slides run on this step's object, so they end with the scene.
    if (SpecialEventManager* events = SpecialEventManager::Instance) {
        // Each call hands the event manager's routine to this step, which is what runs it.
        StartCoroutine(events->SlideHalloweenBadge());
        StartCoroutine(events->SlideChristmasBadge());
        StartCoroutine(events->SlideStarterPacksBadge());
    }
}

void TutorialStep10::SummonMeteors() {
    if (!IsAnyPanelOpen() && GameCamera::Instance != nullptr) GameCamera::Instance->SetZoom(METEOR_ZOOM);
    // The upper bound is left out, so the delay is 3, 4 or 5 seconds and the count below 6 or 7.
    // With a delay of 4 and a count of 6, the calls come one second apart, at about 4, 5, 6, 7, 8
    // and 9 seconds.
    const int delaySeconds = Engine::Random::Range(3, 6);
    AsyncTimingUtils::WaitAndDoAsync(Engine::TimeSpan::FromSeconds(delaySeconds), [] {
        const int count = Engine::Random::Range(6, 8);
        for (int i = 0; i < count; ++i) {
            AsyncTimingUtils::WaitAndDo(Engine::TimeSpan::FromSeconds(i), [] {
                // Looked up when the timer fires, since the manager may have gone in the seconds
                // between.
                if (MeteorManager::Instance != nullptr) MeteorManager::Instance->TutorialAstronautMeteors();
            });
        }
    }).Forget();
}

bool TutorialStep11::CanExecute() {
    // Exactly 30 seconds is still too early; the time must have passed it.
    if (!(Engine::Time::timeSinceLevelLoad() > AFTER_LOAD_SECONDS)) return false;
    AnimalCreator* wallet = AnimalCreator::Instance;
    const GalaxyPanelController* galaxy = GalaxyPanelController::Instance;
    const StoryManager* story = StoryManager::Instance;
    if (wallet == nullptr || galaxy == nullptr || story == nullptr) return false;
    // Guards the index used below: with three panel entries, 0 to 2 go on, while -1 and 3 mean the
    // step cannot run yet.
    if (story->mapIndex < 0 || static_cast<std::size_t>(story->mapIndex) >= galaxy->PanelData.size()) return false;
    // A farm value equal to the required one is enough.
    return wallet->FarmValue() >= galaxy->PanelData[static_cast<std::size_t>(story->mapIndex)].requiredColonyValue;
}

Engine::Task<void> TutorialStep11::ExecuteTutorial() {
    auto opening = Tutorial::ExecuteTutorial();
    co_await opening;
    // Nothing is waited for after the shared opening, so the step ends as soon as that does.
    isFinished = true;
}

}  // namespace Ondara::Tasks::Tutorial::Tutorials
