/*
 * Runs the Christmas snowman, which grows by one stage per reward and ends in a gem chest. Start
 * waits for the event manager, then either switches the object off or places the model, restores
 * the stage count and registers the tap. A tap opens the stage panel, the claim panel or a
 * finished message. GiveSnowmanReward raises and saves the count, redraws the figure and starts
 * the camera move, which after the last stage leads to the claim panel. GiveGemReward closes that
 * path by storing the claim.
 */
#include "LiveOps/Snowman/SnowmanManager.h"

#include <algorithm>
#include <cmath>

#include "Engine/Text/NumberCulture.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Time/Clock.h"
#include "Engine/Tween/Tweens.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Analytics/ResourceSource.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Sound/GameSoundManager.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "World/Cameras/CameraHelper.h"
#include "World/Cameras/GameCamera.h"
#include "World/Effects/ResourceGatherEffect.h"
#include "World/Taps/BuildingClicker.h"

namespace Ondara::Snowman {

namespace {

using Storage::LocalDatabase;

constexpr const char* TAG = "snowman";
constexpr float FOCUS_SECONDS = 1.5f;
// Half the view's height at the snowman, in metres: close in.
constexpr float FOCUS_ZOOM = 10;
constexpr int LEVEL_UP_PARTICLES = 60;
constexpr float FOCUS_BEHIND = 2.5f;

void PlaySound(const std::string& name) {
    if (GameSoundManager::Instance != nullptr) GameSoundManager::Instance->PlayTheSound(name, false, 0.05f, 0);
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Null both without a manager and without such an event, so callers have to check it.
const SpecialEvent* Christmas() {
    return SpecialEventManager::Instance != nullptr ? SpecialEventManager::Instance->GetEvent("Christmas") : nullptr;
}

}  // namespace

void SnowmanManager::Start() { StartCoroutine(CheckChristmasEventDate()); }

// An empty action takes the tap handler out of the router, which can outlive this object.
void SnowmanManager::OnDestroy() {
    if (BuildingClicker* router = BuildingClicker::Instance) router->SetTagAction(TAG, {});
}

Engine::Coroutine SnowmanManager::CheckChristmasEventDate() {
    // Both the manager and its finished start are awaited, because asking earlier could make a
    // running event look absent.
    auto ready = Engine::WaitUntil([] { return SpecialEventManager::Instance != nullptr && SpecialEventManager::Instance->isInitialize; });
    co_await ready;
    // Checked before anything is placed or registered, so outside the event there is no model and
    // no tap handler.
    if (!CheckIsEventActive()) {
        gameObject()->SetActive(false);
        co_return;
    }
    const SpecialEvent* christmas = Christmas();
    // The start year is used, so an event that runs from December into January keeps the same
    // stored keys throughout.
    christmasYear = christmas != nullptr ? christmas->EventStartDate().Year() : 0;
    SetSnowManComponents();
    LocalDatabase* store = LocalDatabase::Instance;
    if (store != nullptr) {
        // Both keys are made known to the store before the count is read below. They are empty
        // when the year is 0.
        for (const auto& key : {StageKey(), ChestClaimedKey()}) {
            if (key.has_value()) store->AddStoredKey(*key);
        }
    }
    // A stored count is outside input: held to the stages there are.
    snowmanStageNum = store != nullptr && StageKey().has_value() ? std::clamp(store->GetInt(*StageKey()), 0, STAGE_COUNT) : 0;
    // Needs the placed model and the restored count, so it comes after both.
    SetSnowmanLevel();
    Engine::Ref<SnowmanManager> self(this);
    if (BuildingClicker* router = BuildingClicker::Instance) {
        // The handler holds a Ref and checks it on each tap instead of capturing this, so a tap
        // after the manager is gone does nothing.
        router->SetTagAction(TAG, [self] {
            if (SnowmanManager* manager = self.Get()) manager->OnSnowmanTapped();
        });
    }
    // A chest left unclaimed by an earlier scene is offered again.
    if (snowmanStageNum >= STAGE_COUNT && !IsChestClaimed()) OpenClaimPanel();
}

// Also stores the end date as a side effect. Without an event the date is MinValue, which makes
// the remaining time negative and the answer false; the exact end moment already counts as over.
bool SnowmanManager::CheckIsEventActive() {
    const SpecialEvent* christmas = Christmas();
    snowmanEndDate = christmas != nullptr ? christmas->DiscountEndDate() : Engine::DateTime::MinValue;
    return (snowmanEndDate - Engine::Clock::UtcNow()).TotalSeconds() > 0;
}

// Puts the year between "Christmas_" and the suffix, so the next year's event starts with fresh
// values. No valid year means no key, and callers then skip the store.
std::optional<Storage::StoredKey> SnowmanManager::EventKey(const char* suffix) const {
    if (christmasYear <= 0) return std::nullopt;
    return Storage::StoredKey{Engine::Text::Concat({"Christmas_", std::to_string(christmasYear), suffix}), true, Storage::StoredKeyType::INT};
}

std::optional<Storage::StoredKey> SnowmanManager::StageKey() const { return EventKey("_snowman_stage"); }

std::optional<Storage::StoredKey> SnowmanManager::ChestClaimedKey() const { return EventKey("_snowman_chest_claimed"); }

// Without a store or a key the chest counts as unclaimed.
bool SnowmanManager::IsChestClaimed() const {
    LocalDatabase* store = LocalDatabase::Instance;
    const auto key = ChestClaimedKey();
    return store != nullptr && key.has_value() && store->GetInt(*key) == 1;
}

// Relies on the model's child order: child 0 holds the stage parts and child 1 the particles.
// ShowCompletedMessage takes child 2, and SetSnowmanLevel uses the last child, so reordering the
// model breaks these.
void SnowmanManager::SetSnowManComponents() {
    const Engine::GameObject* model = snowmanTemplate.Get();
    if (model == nullptr) return;
    Engine::GameObject* placed = Engine::Instantiate(model);
    // The template's local placement becomes the copy's world placement.
    placed->transform()->SetPosition(model->transform()->localPosition());
    placed->transform()->SetRotation(model->transform()->localRotation());
    placed->SetActive(true);
    snowman = placed;
    if (Engine::Transform* levels = placed->transform()->GetChild(0)) snowmanLevelParent = levels->gameObject();
    if (Engine::Transform* particles = placed->transform()->GetChild(1)) {
        snowmanLevelUpParticleEffect = particles->gameObject()->GetComponent<Engine::ParticleEmitter>();
    }
}

// With a count of 2, the parts at index 0 and 1 are shown and the rest hidden. It sets every part
// each time, so it can be called again after any change.
void SnowmanManager::SetSnowmanLevel() {
    if (Engine::GameObject* levels = snowmanLevelParent.Get()) {
        for (int i = 0; i < levels->transform()->childCount(); ++i) levels->transform()->GetChild(i)->gameObject()->SetActive(i < snowmanStageNum);
    }
    if (Engine::GameObject* placed = snowman.Get(); placed != nullptr && placed->transform()->childCount() > 0) {
        // The model's last child is shown only before the first stage is built.
        placed->transform()->GetChild(placed->transform()->childCount() - 1)->gameObject()->SetActive(snowmanStageNum <= 0);
    }
}

void SnowmanManager::Update() {
    const Engine::GameObject* panel = snowmanPanel.Get();
    // The panel is refreshed on each frame, but only while it is really visible.
    if (panel == nullptr || !panel->activeInHierarchy()) return;
    UpdatePanelVisuals();
    UpdateTexts();
}

// With a count of 2, stages 0 and 1 look built, stage 2 is highlighted as next and stage 3 is
// disabled. The next stage still has its disabled icon, because only built ones get the active
// icon.
void SnowmanManager::UpdatePanelVisuals() {
    const int n = snowmanStageNum;
    for (const Stages& stage : stagesList) {
        const bool built = stage.stageID < n;
        const bool next = stage.stageID == n;
        if (Engine::Image* highlight = stage.stageHighlightedBackground.Get()) highlight->gameObject()->SetActive(next);
        if (Engine::Image* background = stage.stageBackground.Get()) {
            background->sprite = built ? stageActiveBackground : next ? stageNextBackground : stageDisabledBackground;
        }
        if (Engine::Image* icon = stage.stageIcon.Get()) icon->sprite = built ? stage.stageActiveIcon : stage.stageDisabledIcon;
    }
    // Asked again on each refresh, so a change of membership shows while the panel is open.
    if (Engine::Image* image = adImage.Get()) image->sprite = GalaxyClubSubscriptionManager::IsPremiumActiveNow() ? premiumIcon : adIcon;
}

void SnowmanManager::UpdateTexts() {
    const std::string step = LocalizationFacade::GetText("snowman_panel_step");
    const Engine::Ref<Engine::UIText>* titles[] = {&step1TitleText, &step2TitleText, &step3TitleText, &step4TitleText};
    // The titles count from 1 while the index counts from 0. The array has four entries, so
    // STAGE_COUNT must not exceed four without adding to it.
    for (int i = 0; i < STAGE_COUNT; ++i) {
        if (Engine::UIText* title = titles[i]->Get()) title->text = Engine::Text::Concat({step, " ", std::to_string(i + 1)});
    }
}

// The order decides: the stage panel while the snowman is clickable, then an unclaimed chest, and
// the finished message only when neither applies.
void SnowmanManager::OnSnowmanTapped() {
    if (IsSnowmanClickable()) {
        Show(backgroundUI, true);
        if (GameSceneManager* navigator = GameSceneManager::Instance) navigator->OpenScene(navigator->GetScene(PANEL_NAME), false);
        return;
    }
    if (!IsChestClaimed()) {
        OpenClaimPanel();
        return;
    }
    StartCoroutine(ShowCompletedMessage());
}

// Only asks for the ad; the stage is added by GiveSnowmanReward.
void SnowmanManager::SnowmanRewardADTrigger() {
    if (RewardedAdManager* ads = RewardedAdManager::Instance) ads->ShowRewardedAd(RewardedAdType::Snowman);
}

void SnowmanManager::GiveSnowmanReward() {
    // A count of 3 still rises to 4, while 4 or more adds nothing and shows the finished message.
    if (snowmanStageNum > 3) {
        StartCoroutine(ShowCompletedMessage());
        return;
    }
    snowmanStageNum += 1;
    // Saved before the camera moves, so leaving the scene during the animation does not lose the
    // stage. If it was the last one, the next start offers the chest.
    if (LocalDatabase* store = LocalDatabase::Instance; store != nullptr && StageKey().has_value()) store->Set(*StageKey(), snowmanStageNum);
    // Reports the new count, so the first reward sends 1.
    Analytics::AnalyticsManager::SnowmanAdWatchEvent.Fire(snowmanStageNum);
    // The panel and its background close first, leaving the view free for the camera move and the
    // particles.
    CloseSnowmanPanel();
    SetSnowmanLevel();
    StartCoroutine(FocusSnowman());
}

void SnowmanManager::CloseSnowmanPanel() {
    Show(backgroundUI, false);
    if (GameSceneManager* navigator = GameSceneManager::Instance) navigator->CloseScenes(false);
}

Engine::Coroutine SnowmanManager::FocusSnowman() {
    Engine::GameObject* eye = CameraHelper::ActiveCameraGameObject();
    // The camera's parent is moved, not the camera itself. If the rig or the snowman is missing,
    // only the move is skipped; zoom and particles still follow.
    Engine::Transform* rig = eye != nullptr ? eye->transform()->parent() : nullptr;
    const Engine::GameObject* placed = snowman.Get();
    if (rig != nullptr && placed != nullptr) {
        // The rig's point on the ground comes just behind the snowman, so the whole figure stands mid-screen.
        const Engine::Vector3 at = placed->transform()->position();
        // The rig keeps its own height. A snowman at z 10 gives a target at z 12.5.
        const Engine::Vector3 target{at.x, rig->position().y, at.z + FOCUS_BEHIND};
        Engine::Tweens::Move(rig, target, FOCUS_SECONDS);
        Engine::Ref<Engine::GameObject> tracked(rig->gameObject());
        // Being within 0.05 of the target counts as arrived, since floats may not match exactly. A
        // destroyed rig ends the wait too, so the coroutine cannot hang on it.
        auto arrived = Engine::WaitUntil([tracked, target] {
            const Engine::GameObject* object = tracked.Get();
            return object == nullptr || (object->transform()->position() - target).magnitude() <= 0.05f;
        });
        co_await arrived;
    }
    if (GameCamera* camera = GameCamera::Instance) camera->SetZoom(FOCUS_ZOOM);
    if (Engine::ParticleEmitter* particles = snowmanLevelUpParticleEffect.Get()) particles->Emit(LEVEL_UP_PARTICLES);
    // Earlier stages end here; only a finished snowman goes on to the chest.
    if (snowmanStageNum < STAGE_COUNT) co_return;
    Engine::Ref<Engine::ParticleEmitter> effect = snowmanLevelUpParticleEffect;
    // Waits until the burst has died out, so the claim panel does not cover it. A missing emitter
    // ends the wait at once.
    auto stopped = Engine::WaitUntil([effect] { return !effect || effect->particles().empty(); });
    co_await stopped;
    OpenClaimPanel();
}

// Reached from the start, from a tap and after the last stage, so it sets the amount and shows the
// button anew each time; GiveGemReward hides both the panel and the button.
void SnowmanManager::OpenClaimPanel() {
    if (GameSceneManager* navigator = GameSceneManager::Instance) navigator->SceneOpener("", 10, true);
    if (Engine::UIText* amount = chestGemAmountText.Get()) amount->text = Engine::Text::NumberCulture::Device().FormatGeneral(step4GemAmount);
    Show(chestClaimPanel, true);
    if (claimButton) claimButton->gameObject()->SetActive(true);
    PlaySound("fullscreenactivate");
}

void SnowmanManager::GiveGemReward() {
    // Claimed before the gems fly: a scene load while they are in flight does not offer the chest again.
    if (LocalDatabase* store = LocalDatabase::Instance; store != nullptr && ChestClaimedKey().has_value()) store->Set(*ChestClaimedKey(), 1);
    // A negative, infinite or NaN amount becomes 0, so a bad setting cannot reach the wallet
    // through the gem effect.
    const double gems = std::isfinite(step4GemAmount) && step4GemAmount > 0 ? step4GemAmount : 0;
    if (ResourceGatherEffect* effect = ResourceGatherEffect::Instance) {
        effect->GiveGemWithAnimation(gems, Engine::Vector3::zero(), Analytics::ResourceSource(Analytics::ResourceSource::SNOWMAN, Analytics::ResourceSource::SNOWMAN),
                                     false);
    }
    PlaySound("news1");
    Show(chestClaimPanel, false);
    if (claimButton) claimButton->gameObject()->SetActive(false);
}

Engine::Coroutine SnowmanManager::ShowCompletedMessage() {
    // Further calls are ignored while a message is running, so repeated taps do not overlap and
    // hide it early.
    if (finishHim) co_return;
    finishHim = true;
    auto settle = Engine::WaitForSeconds(0.1f);
    co_await settle;
    // Looked up after the first pause and held as a Ref, since the object may be gone by the time
    // it is hidden again.
    Engine::Transform* child = snowman ? snowman->transform()->GetChild(2) : nullptr;
    Engine::Ref<Engine::GameObject> message(child != nullptr ? child->gameObject() : nullptr);
    Show(message, true);
    auto shown = Engine::WaitForSeconds(1.3f);
    co_await shown;
    // Adds to the wait above, so the message stays up for 1.5 seconds in all.
    auto fade = Engine::WaitForSeconds(0.2f);
    co_await fade;
    Show(message, false);
    // Cleared last, so the next tap can show the message again only after this one is hidden.
    finishHim = false;
}

}  // namespace Ondara::Snowman
