/*
 * Drives the change from one planet to the next, and the tutorial hints, reminders and highlights
 * that run beside it. A change starts with changeIndex and NextSceneActivator; Update then raises
 * the cover's alpha frame by frame until ChangeTheMap stores the new index, deletes the temporary
 * keys and reloads the game scene. In the reloaded scene Awake reads the index and Start shows
 * that planet under an opaque cover, which FadeOut lowers once introPerm is set. The hints and
 * reminders run from Update and from coroutines begun in Start.
 */
#include "Economy/Planets/StoryManager.h"

#include <algorithm>
#include <functional>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/FastForward/ReBootManager.h"
#include "Economy/KeyStore.h"
#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Planets/StorySeams.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Economy/Views/ConstructionSitesView.h"
#include "Economy/Views/MainUIView.h"
#include "Economy/Views/RocketView.h"
#include "Foundation/Views/TutorialView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Economy/Widgets/UiWrite.h"
#include "Engine/Platform/Log.h"
#include "Engine/Scene/AsyncOperation.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/SaveManagerScript.h"

namespace Ondara {

namespace {

using Storage::LocalData;

constexpr double SILO_HINT_MONEY = 1'000'000;
constexpr float SILO_HINT_DELAY = 30;
constexpr float REWARD_HINT_DELAY = 5;
constexpr const char* DOUBLE_EARNING_BOOST = "Double Earning";
constexpr long long DOUBLE_EARNING_REMINDER_MINUTES = 5;
// The render layer the tutorial lifts objects to, above the darkening overlay.
constexpr int TUTORIAL_HIGHLIGHT_LAYER = 9;

// Hands out the controller's own vector, not a copy, because callers write StoredKey and
// PlanetStorySitu into it. Null without a controller.
std::vector<Planets::PlanetData>* Catalogue() {
    Planets::PlanetDataController* controller = Planets::PlanetDataController::Instance;
    return controller != nullptr ? &controller->planets : nullptr;
}

double BankedPoints() { return PrestigeManager::Instance != nullptr ? PrestigeManager::Instance->prestigeStable : 0; }

// Visits the parent first, then its children in order. HighlightObject and UnhighlightObject pair
// layers with objects by this order alone, so both must use the same walk.
void WalkDepthFirst(Engine::GameObject* object, const std::function<void(Engine::GameObject*)>& visit) {
    visit(object);
    for (Engine::Transform* child : object->transform()->GetChildren()) WalkDepthFirst(child->gameObject(), visit);
}

}  // namespace

// The second addition and remainder bring negative indices into range: with five planets, 6 gives
// 1, and -1 gives -1 + 5 = 4. An empty catalogue returns 0 early, as a remainder by zero is
// undefined.
int StoryManager::WrapPlanetIndex(int index, int planetCount) {
    if (planetCount <= 0) return 0;
    return ((index % planetCount) + planetCount) % planetCount;
}

void StoryManager::Awake() {
    auto& store = KeyStore();
    auto* planets = Catalogue();
    if (planets != nullptr) {
        for (Planets::PlanetData& planet : *planets) {
            // The planet's name serves as its key, so renaming a planet changes where its state is
            // stored.
            planet.StoredKey = Storage::StoredKey{planet.name, true, Storage::StoredKeyType::INT};
            store.AddStoredKey(planet.StoredKey);
        }
    }
    tutorialHighlightLayer = TUTORIAL_HIGHLIGHT_LAYER;
    // FadeOut indexes the catalogue with mapIndex unchecked, so a stored index beyond the end has
    // to be brought into range here.
    mapIndex = Planets::PlanetDataController::ClampPlanetIndex(store.GetInt(LocalData::Map));
    gemRewardSitu = store.GetInt(LocalData::GemRewardSitu);
}

void StoryManager::Start() {
    auto& store = KeyStore();
    SetTheMap(mapIndex);
    // Only ever raised here, so going back to an earlier planet keeps the highest index reached.
    if (store.GetInt(LocalData::MaxMapNum) < mapIndex) store.Set(LocalData::MaxMapNum, mapIndex);
    tutorialPerm = store.GetInt(LocalData::TutorialPerm);
    fadeOutPerm = true;
    SetCoverAlpha(1);
    siloTutorialSitu = store.GetInt(LocalData::SiloTutorialSitu);
    gemTutorialSitu = store.GetInt(LocalData::GemTutorialSitu);
    gemRewardSitu = store.GetInt(LocalData::GemRewardSitu);
    rocketTutorialSitu = store.GetInt(LocalData::RocketTutorial);
    coloniesTutorialSitu = store.GetInt(LocalData::ColoniesTutorial);
    shippingTutorialSitu = store.GetInt(LocalData::ShippingTutorial);
    researchTutorialSitu = store.GetInt(LocalData::ResearchTutorial);
    if (ConstructionSitesView::Instance != nullptr) ConstructionSitesView::Instance->RemoveAllConstructions();
    // For a player whose silo hint was already opened in an earlier session but whose silo is
    // still at level 1 or below; UpdateHints notifies only on the step from 0 to 1.
    if (siloTutorialSitu > 0 && store.GetInt(LocalData::SiloLevel) <= 1) StartCoroutine(SiloHintRoutine());
    Invoke(
        [this] {
            // Both conditions are read when the delay ends, so a reward taken or a tutorial
            // finished in the meantime counts.
            if (gemRewardSitu == 0 && TutorialView::TutorialFinished()) ManagerCalls::Notify("gemrewardwarning", true);
            if (TutorialView::TutorialFinished()) StorySeams::DailyRewardWarningOpen();
        },
        REWARD_HINT_DELAY);
    StartCoroutine(DoubleEarningReminderLoop());
    StartCoroutine(FastForwardReminderLoop());
}

// Changes only what is shown; mapIndex and the store are left to the caller. An index outside the
// catalogue would switch every map object off.
void StoryManager::SetTheMap(int index) {
    auto* planets = Catalogue();
    if (planets == nullptr) return;
    for (std::size_t i = 0; i < planets->size(); ++i) {
        Planets::PlanetData& planet = (*planets)[i];
        const bool current = static_cast<int>(i) == index;
        if (planet.mapObject) planet.mapObject->SetActive(current);
        if (!current) continue;
        UiWrite::SetSprite(planetImage, planet.icon);
        ShowPlanetLook(planet);
    }
}

// The fades decide by the alpha field, not by the image, so changes must come through here to keep
// the two equal.
void StoryManager::SetCoverAlpha(float value) {
    alpha = value;
    UiWrite::SetAlpha(hiderUIImage, value);
}

void StoryManager::Update() {
    UpdateRailPlace();
    UpdateHints();
    UpdateTransitionBadge();
    if (fadeInPerm) FadeIn(true);
    if (fadeOutPerm && introPerm) FadeOut();
    // A one-shot request: the flag is cleared before the call, so one setting gives one run of
    // TransitionButton.
    if (transitionButtonPerm) {
        transitionButtonPerm = false;
        TransitionButton();
    }
}

// Each hint moves from 0 to 1 once, and its test is then skipped. The colonies, research and
// shipping steps are also written to the store at once.
void StoryManager::UpdateHints() {
    const AnimalCreator* wallet = AnimalCreator::Instance;
    auto& store = KeyStore();
    if (wallet != nullptr && siloTutorialSitu == 0 && wallet->moneyNum > SILO_HINT_MONEY) {
        siloTutorialSitu = 1;
        ManagerCalls::Notify("silotutorialwarning", true);
    }
    if (wallet != nullptr && gemTutorialSitu == 0 && wallet->diamondNum > 29) gemTutorialSitu = 1;
    if (coloniesTutorialSitu == 0 && GameColoniesManager::Instance != nullptr) {
        int levels = 0;
        // Levels are added over all houses, so one house at level 2 or two at level 1 are enough.
        for (const auto* colony : GameColoniesManager::Instance->GetColonyHouses()) levels += colony->colonyLevel;
        if (levels >= 2) {
            coloniesTutorialSitu = 1;
            store.Set(LocalData::ColoniesTutorial, 1);
        }
    }
    if (researchTutorialSitu == 0 && ResearchManager::Instance != nullptr && ResearchManager::Instance->totalResearchNum >= 5) {
        researchTutorialSitu = 1;
        store.Set(LocalData::ResearchTutorial, 1);
    }
    if (shippingTutorialSitu == 0 && ShippingManager::Instance != nullptr) {
        int levels = 0;
        for (const auto& spot : ShippingManager::Instance->carSpotList) levels += spot != nullptr ? spot->carLevel : 0;
        if (levels >= 2) {
            shippingTutorialSitu = 1;
            store.Set(LocalData::ShippingTutorial, 1);
        }
    }
}

void StoryManager::UpdateTransitionBadge() {
    auto* planets = Catalogue();
    AnimalCreator* wallet = AnimalCreator::Instance;
    if (planets == nullptr || wallet == nullptr || mapIndex + 1 >= static_cast<int>(planets->size())) return;
    // The flag latches: once the colony has been worth more than the next planet requires, the
    // reminders go on even if the value falls again.
    if ((*planets)[static_cast<std::size_t>(mapIndex + 1)].requiredColonyValue < wallet->FarmValue()) transitionWarningPerm = true;
    if (!transitionWarningPerm) return;
    // The timer restarts below 1, not at 0, so a setting of 60 would notify again after about 59
    // seconds.
    if (transitionWarningTimer < 1) {
        transitionWarningTimer = mapIndex <= 1 && BankedPoints() < 1 ? SHORT_TRANSITION_SECONDS : LONG_TRANSITION_SECONDS;
        ManagerCalls::Notify("transitionwarning", true);
    } else {
        transitionWarningTimer -= Engine::Time::deltaTime();
    }
}

// Losing any one condition ends the hold: the waiting flag cleared, another target chosen, or
// points banked while the panel waits.
bool StoryManager::RateUsHolds() const { return waitingForRateUs && changeIndex == 2 && BankedPoints() <= 0; }

// Runs once per frame while fadeInPerm is set. The step is a fixed amount, independent of the time
// scale, so the cover can go on darkening after the rate-us wait has set the scale to 0. While the
// hold lasts, fadeInPerm stays set and the test is repeated each frame; ChangeTheMap restores the
// scale.
void StoryManager::FadeIn(bool next) {
    if (alpha < 1) {
        SetCoverAlpha(alpha + FADE_IN_STEP);
        if (waitingForRateUs) Engine::Time::SetTimeScale(0);
        return;
    }
    // Under the rate-us panel the switch waits for its next-level buttons.
    if (!RateUsHolds()) ChangeTheMap(next);
}

void StoryManager::FadeOut() {
    auto* planets = Catalogue();
    Planets::PlanetData* planet = planets != nullptr && !planets->empty() ? &(*planets)[static_cast<std::size_t>(mapIndex)] : nullptr;
    if (alpha > 0 && (planet == nullptr || planet->PlanetStorySitu != 1)) {
        // The clamp makes the last step end at exactly 0 even when the remaining alpha is smaller
        // than the step.
        SetCoverAlpha(std::clamp(alpha - FADE_OUT_STEP, 0.0f, 1.0f));
        return;
    }
    // Stops Update from calling FadeOut again; fadeOutPerm itself stays set.
    introPerm = false;
    if (planet != nullptr) {
        planet->PlanetStorySitu = 1;
        KeyStore().Set(planet->StoredKey, 1);
    }
}

// Only arms the fade; the work happens in Update. The caller must see to it that changeIndex is
// set before the cover is full.
void StoryManager::NextSceneActivator() {
    SetCoverAlpha(0);
    fadeInPerm = true;
    Engine::Log::Info("[StoryManager] Planet change to " + std::to_string(changeIndex) + " started.");
}

void StoryManager::DisableUIObjects() {
    for (auto* part : {&MainUIBottomBar, &topHudGO, &notifUIGO, &bottomHudUIGO}) {
        if (*part) (*part)->SetActive(false);
    }
}

void StoryManager::ChangeTheMap(bool isNext) {
    // FadeIn and TunnelRoutine can both arrive here. The flag is not reset in this function, so a
    // second arrival cannot repeat the deletion and reload.
    if (mapChanging) return;
    mapChanging = true;
    Engine::Time::SetTimeScale(1);
    fadeInPerm = false;
    auto* planets = Catalogue();
    const int count = planets != nullptr ? static_cast<int>(planets->size()) : 0;
    // A target past the end starts over: changeIndex 5 with five planets gives 0. The tunnel
    // passes false and goes to planet 0 whatever changeIndex holds.
    mapIndex = isNext ? WrapPlanetIndex(changeIndex, count) : 0;
    AnimalCreator* wallet = AnimalCreator::Instance;
    if (wallet != nullptr) wallet->SetMyDiamonds();
    auto& store = KeyStore();
    store.Set(LocalData::Map, mapIndex);
    SetTheMap(mapIndex);
    if (wallet != nullptr) wallet->GetMyDiamonds();
    if (planets != nullptr) {
        for (const Planets::PlanetData& planet : *planets) store.Set(planet.StoredKey, planet.PlanetStorySitu);
    }
    // Saving stays off until the new scene starts, so nothing rewrites the
    // temporary keys between their deletion and the reload.
    if (SaveManagerScript::Instance != nullptr) SaveManagerScript::Instance->IsPlanetChanging = true;
    // Scene indices start at 0, so a count equal to GAME_SCENE means that scene is not in the
    // build. The keys are still deleted, but nothing is loaded.
    if (Engine::SceneManager::sceneCountInBuildSettings() <= SceneHelper::GAME_SCENE) {
        store.DeleteTemporary();
        return;
    }
    auto load = Engine::SceneManager::LoadSceneAsync(SceneHelper::GAME_SCENE);
    // Activation is held back until the temporary keys are gone; otherwise the new scene could
    // start and read the old planet's values.
    load->SetAllowSceneActivation(false);
    store.DeleteTemporary();
    load->SetAllowSceneActivation(true);
}

void StoryManager::TunnelAnimation() {
    if (mainUI) mainUI->SetActive(false);
    if (MainUIView::Instance != nullptr) MainUIView::Instance->DisableUI();
    if (tunnelObject) tunnelObject->SetActive(true);
    ManagerCalls::CloseScenes(false);
    ManagerCalls::DisableBlur();
    StartCoroutine(TunnelRoutine());
}

// Tests the hold once, after the wait, whereas FadeIn tests it again each frame.
Engine::Coroutine StoryManager::TunnelRoutine() {
    co_await Engine::WaitForSeconds(TUNNEL_SECONDS);
    if (!RateUsHolds()) ChangeTheMap(false);
}

// Makes the cover opaque again so that FadeOut can reveal the planet; the lowering begins once
// introPerm is set as well.
void StoryManager::TransitionButton() {
    fadeOutPerm = true;
    SetCoverAlpha(1);
    ManagerCalls::CloseScenes(false);
}

void StoryManager::CloseTransition() { ManagerCalls::CloseScenes(false); }

void StoryManager::PromoPass() {
    // A switch whose temporary keys the save cycle could rewrite would carry them
    // to the next planet; and no rate-us panel waits here, so no hold.
    if (SaveManagerScript::Instance != nullptr) SaveManagerScript::Instance->IsPlanetChanging = true;
    waitingForRateUs = false;
    // The delay leaves time for changeIndex to be set at the end of this function before the fade
    // reads it.
    Invoke([this] { NextSceneActivator(); }, 1);
    KeyStore().Set(LocalData::SceneRocket, 1);
    if (AnimalCreator* wallet = AnimalCreator::Instance; wallet != nullptr && wallet->rocketAnimation) {
        wallet->rocketAnimation->Situation = 1;
        wallet->rocketAnimation->sceneSmokePerm = true;
    }
    // Skips one planet, and ChangeTheMap wraps the result: 4 + 2 = 6 gives 1 with five planets.
    // From planet 0 it gives 2, the very index RateUsHolds looks for, so the waiting flag has to
    // be cleared above.
    changeIndex = mapIndex + 2;
}

void StoryManager::HighlightObject(Engine::GameObject* object) {
    if (object == nullptr) return;
    if (tutorialDarken) tutorialDarken->SetActive(true);
    // Layers are recorded on the first highlight only. Recording again while the object is lifted
    // would save the highlight layer as its default.
    if (!defaultLayers.contains(object)) {
        std::vector<int> below;
        bool first = true;
        WalkDepthFirst(object, [&](Engine::GameObject* node) {
            // The root is left out because its layer is stored separately, as the first half of
            // the pair.
            if (!first) below.push_back(node->layer());
            first = false;
        });
        defaultLayers[object] = {object->layer(), below};
    }
    WalkDepthFirst(object, [this](Engine::GameObject* node) { node->SetLayer(tutorialHighlightLayer); });
}

// The darkening goes off even for a null object or one that was never highlighted. The recorded
// layers are kept for the next highlight.
void StoryManager::UnhighlightObject(Engine::GameObject* object) {
    if (tutorialDarken) tutorialDarken->SetActive(false);
    const auto entry = defaultLayers.find(object);
    if (object == nullptr || entry == defaultLayers.end()) return;
    object->SetLayer(entry->second.first);
    std::size_t index = 0;
    bool first = true;
    WalkDepthFirst(object, [&](Engine::GameObject* node) {
        if (first) {
            first = false;
            return;
        }
        // Objects added after the first recording keep the layer they have.
        if (index < entry->second.second.size()) node->SetLayer(entry->second.second[index]);
        // Counts descendants only, so the first one visited after the root takes entry 0, matching
        // the recording.
        ++index;
    });
}

Engine::Coroutine StoryManager::SiloHintRoutine() {
    co_await Engine::WaitForSeconds(SILO_HINT_DELAY);
    ManagerCalls::Notify("silotutorialwarning", true);
}

Engine::Coroutine StoryManager::DoubleEarningReminderLoop() {
    auto panelOpen = [](const char* name) { return GameSceneManager::Instance != nullptr && GameSceneManager::Instance->CheckSceneOpen(name); };
    // The random part, up to about ten seconds either way, varies when the first round begins.
    co_await Engine::WaitForSeconds(static_cast<float>(boostNotifTimer) + static_cast<float>(Engine::Random::Range(-10, 10)));
    while (true) {
        // Panels and a notification already showing are checked before the timed wait, not again
        // after it.
        co_await Engine::WaitUntil([&] {
            return !panelOpen("boostInfo") && !panelOpen("boosts") &&
                   !(NotifManager::Instance != nullptr && NotifManager::Instance->NotifChecker("doubleearningwarning"));
        });
        co_await Engine::WaitForSeconds(static_cast<float>(boostNotifTimer));
        co_await Engine::WaitUntil([] { return StorySeams::BoostsReady(); });
        // The minutes of the remaining time within its hour, as the boost's clock shows them.
        co_await Engine::WaitUntil([] {
            const auto seconds = static_cast<long long>(StorySeams::RemainingBoostSeconds(DOUBLE_EARNING_BOOST));
            // Whole hours drop out: 3725 seconds are 62 minutes, and 62 % 60 = 2 passes, while
            // 1500 seconds give 25 and wait. No time left gives 0 and passes too.
            return (seconds / 60) % 60 < DOUBLE_EARNING_REMINDER_MINUTES;
        });
        ManagerCalls::Notify("doubleearningwarning", true);
    }
}

Engine::Coroutine StoryManager::FastForwardReminderLoop() {
    // Without a ReBootManager this is false, so the reminders still run.
    auto coolingDown = [] { return ReBootManager::Instance != nullptr && ReBootManager::Instance->IsCoolingDown(); };
    auto panelOpen = [](const char* name) { return GameSceneManager::Instance != nullptr && GameSceneManager::Instance->CheckSceneOpen(name); };
    co_await Engine::WaitForSeconds(static_cast<float>(fastforwardNotifTimer) + static_cast<float>(Engine::Random::Range(-10, 10)));
    while (true) {
        co_await Engine::WaitUntil([&] {
            return !coolingDown() && !panelOpen("fastForwardInfo") && !panelOpen("boosts") &&
                   !(NotifManager::Instance != nullptr && NotifManager::Instance->NotifChecker("fastforwardwarning"));
        });
        co_await Engine::WaitForSeconds(static_cast<float>(fastforwardNotifTimer));
        // A claim made during the timed wait may have started a cooldown, so the state is tested
        // again before notifying.
        co_await Engine::WaitUntil([&] { return !coolingDown(); });
        if (ReBootManager::Instance != nullptr) ReBootManager::Instance->SituDecider();
        ManagerCalls::Notify("fastforwardwarning", true);
    }
}

}  // namespace Ondara
