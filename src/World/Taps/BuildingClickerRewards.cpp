/*
 * Pays out tapped items and runs the meteor shower. TapItem (first finger) and TapAdditionalItem
 * (other fingers) find the astronaut an item belongs to by different routes and meet in
 * ClickItemAboveHead. There a bullet astronaut starts the shower, while others give gems with a
 * floating price; either way the item is hidden and a burst shown. The shower waits for
 * PlayRedWarning, a coroutine that steps the overlays' alpha through PulseWarningStep and then
 * calls back to spawn the meteors.
 */
#include "Economy/KeyStore.h"
#include "Economy/Stats/MoneyString.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Time/Random.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/World/Collider.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Storage/LocalData.h"
#include "World/Cameras/CameraShake.h"
#include "World/Cameras/GameCamera.h"
#include "World/Meteors/FloatingPrice.h"
#include "World/Meteors/MeteorManager.h"
#include "World/Taps/BuildingClicker.h"
#include "World/Walkers/AnimalRunningAI.h"

namespace Ondara {

namespace {

using Engine::GameObject;
using Engine::Vector3;

constexpr float PRICE_HEIGHT = 2;
constexpr float BURST_HEIGHT = 2;
constexpr float BURST_SCALE = 1.4f;
constexpr float BURST_SECONDS = 1.5f;
constexpr float TAPPED_BULLET_SCALE = 0.1f;
constexpr float WARNING_STEP_SECONDS = 0.01f;
// Levels from an item up to its astronaut: item, holder, figure, astronaut.
constexpr int ITEM_DEPTH = 3;

GameObject* HitObject(const Engine::RaycastHit& hit) { return hit.collider->gameObject(); }

bool IsBullet(const AnimalRunningAI& astronaut) { return astronaut.gameObject()->CompareTag("bulletastronaut"); }

}  // namespace

void BuildingClicker::TapItem(const Engine::RaycastHit& hit) {
    // Both tags can pay, but just "santa" can bring the shower: a "specialEvent" item gives gems
    // even above a bullet astronaut.
    const bool santa = buildingName == "santa";
    if (!santa && buildingName != "specialEvent") return;
    // An item left without its astronaut pays nothing.
    AnimalRunningAI* astronaut = HitObject(hit)->GetComponentInParent<AnimalRunningAI>();
    if (astronaut != nullptr) ClickItemAboveHead(hit, *astronaut, santa && IsBullet(*astronaut));
}

// Stricter than TapItem: the tag must be "santa", and the astronaut must sit exactly three levels
// up and bear the gem carrier's name.
void BuildingClicker::TapAdditionalItem(const Engine::RaycastHit& hit) {
    if (!HitObject(hit)->CompareTag("santa")) return;
    Engine::Transform* above = HitObject(hit)->transform();
    // From the item, the three steps reach holder, figure and astronaut; a shorter hierarchy ends
    // in null and pays nothing.
    for (int level = 0; level < ITEM_DEPTH && above != nullptr; ++level) above = above->parent();
    if (above == nullptr || above->gameObject()->name() != AnimalCreator::GEM_CARRIER_NAME) return;
    AnimalRunningAI* astronaut = above->gameObject()->GetComponent<AnimalRunningAI>();
    if (astronaut != nullptr) ClickItemAboveHead(hit, *astronaut, IsBullet(*astronaut));
}

void BuildingClicker::ClickItemAboveHead(const Engine::RaycastHit& hit, AnimalRunningAI& astronaut, bool isBullet) {
    // Counted before the branch, so gem items and bullet items both raise the counter.
    KeyStore().IncreaseInt(Storage::LocalData::SantaCounter, 1);
    AnimalCreator* wallet = AnimalCreator::Instance;
    if (isBullet) {
        Analytics::AnalyticsManager::BulletAstronautClickEvent.Fire(true, true);
        PlayBulletAstronautEffect();
        // Started on the astronaut, not on the router, so the coroutine belongs to the object
        // whose waypoints it resets.
        astronaut.StartCoroutine(astronaut.ResetBulletWaypoints());
        astronaut.transform()->SetLocalScale(Vector3::one() * TAPPED_BULLET_SCALE);
    } else {
        ShowGemReward(hit);
    }
    // Hidden, not destroyed: ShowItemBurst below still reads the item's position.
    HitObject(hit)->SetActive(false);
    // Without a wallet the astronaut's look is left alone, but the burst and the sound still
    // follow.
    if (wallet != nullptr) {
        wallet->EditAstronaut(astronaut.gameObject(), -1, wallet->bodyMat, wallet->armLegsmat, wallet->BackPackHatMat,
                              wallet->headMat, 0);
    }
    ShowItemBurst(hit);
    ManagerCalls::PlaySound("santa");
}

void BuildingClicker::ShowGemReward(const Engine::RaycastHit& hit) {
    // The upper bound is exclusive, so this is 1 or 2 gems. The same amount is shown and credited.
    const int amount = Engine::Random::Range(1, 3);
    if (const GameObject* original = pricePref.Get()) {
        GameObject* price = Engine::Instantiate(original, transform());
        price->transform()->SetPosition(HitObject(hit)->transform()->position() + Vector3::up() * PRICE_HEIGHT);
        price->transform()->SetRotation(Engine::Quaternion::identity());
        price->SetActive(true);
        if (auto* text = price->GetComponent<FloatingPrice>()) {
            text->SetText("<sprite index=4> " + MoneyString::Instance().MoneyJustString(amount, 0));
        }
    }
    // Outside the price block, so the gems are credited even when there is no prefab for the text.
    if (AnimalCreator* wallet = AnimalCreator::Instance) {
        wallet->AddGem(amount, Analytics::ResourceSource("gem_carrying_astronaut", "gem_carrying_astronaut"));
    }
}

void BuildingClicker::ShowItemBurst(const Engine::RaycastHit& hit) {
    const GameObject* original = santaParticle.Get();
    if (original == nullptr) return;
    GameObject* burst = Engine::Instantiate(original);
    Vector3 at = HitObject(hit)->transform()->position() - Vector3::up();
    // Overrides the height: the burst takes x and z from the item but sits at y = 2 however high
    // the item was.
    at.y = BURST_HEIGHT;
    burst->transform()->SetPosition(at);
    burst->transform()->SetRotation(Engine::Quaternion::identity());
    // Multiplies the copy's own scale, so the prefab's proportions are kept.
    burst->transform()->SetLocalScale(burst->transform()->localScale() * BURST_SCALE);
    burst->SetActive(true);
    Engine::Destroy(burst, BURST_SECONDS);
}

void BuildingClicker::PlayBulletAstronautEffect() {
    ManagerCalls::PlaySound("bulletastro");
    const GameSceneManager* panels = GameSceneManager::Instance;
    // The camera zooms just when no panel is open; the warning and the meteors come in either
    // case.
    if (panels == nullptr || !panels->IsAnySceneOpen()) {
        if (GameCamera* eye = GameCamera::Instance) eye->SetZoom(SHOWER_ZOOM);
    }
    StartCoroutine(PlayRedWarning([this](bool done) {
        if (!done) return;
        // With the defaults 8 and 10 this gives 8 or 9 meteors, as the maximum is exclusive.
        const int count = Engine::Random::Range(minMeteorToSpawnByBulletAstronauts, maxMeteorToSpawnByBulletAstronauts);
        for (int i = 0; i < count; ++i) {
            if (MeteorManager* meteors = MeteorManager::Instance) meteors->BulletAstronautMeteors();
        }
        if (CameraShake* shake = showerShake.Get()) shake->SetTrauma(SHOWER_TRAUMA);
    }));
}

// warningCount rises as a pulse begins, not as it ends. Starting from rest it reads 1, 2 and 3
// during three full pulses, and the loop ends on the step that would begin a fourth, when it
// becomes 4.
Engine::Coroutine BuildingClicker::PlayRedWarning(std::function<void(bool)> callback) {
    for (const auto& overlay : redWarning) {
        if (overlay) overlay->gameObject()->SetActive(true);
    }
    // Without an overlay to pulse the shower comes at once.
    const auto shown = [this] {
        for (const auto& overlay : redWarning) {
            if (overlay) return true;
        }
        return false;
    };
    // Tested again after each wait: PulseWarningStep counts pulses just for overlays that exist,
    // so with none left the count would stand still and the loop would not end.
    while (warningCount <= WARNING_PULSES && shown()) {
        PulseWarningStep();
        co_await Engine::WaitForSeconds(WARNING_STEP_SECONDS);
    }
    for (const auto& overlay : redWarning) {
        if (overlay) overlay->gameObject()->SetActive(false);
    }
    // Back to zero, or the next warning would find the count past the limit and skip its pulses.
    warningCount = 0;
    if (callback) callback(true);
}

// The overlays share one direction: each pulse rises to full and falls back.
void BuildingClicker::PulseWarningStep() {
    for (const auto& ref : redWarning) {
        Engine::CanvasGroup* overlay = ref.Get();
        if (overlay == nullptr) continue;
        // Neither direction set means a pulse is due. The first overlay to get here starts and
        // counts it; those after it see goingUp and do not count again.
        if (!goingUp && !goingDown) {
            goingUp = true;
            ++warningCount;
        }
        if (goingDown) {
            // A small threshold instead of zero, because repeated float steps of 0.04 need not
            // land exactly on zero.
            if (overlay->alpha > 0.01f) {
                overlay->alpha -= WARNING_ALPHA_STEP;
            } else {
                goingDown = false;
            }
        }
        // Comes after the falling branch, so an overlay that reaches full starts to fall at its
        // next step. Rising from 0 to 1 takes about 25 steps, roughly a quarter of a second at
        // 0.01 s each.
        if (goingUp) {
            if (overlay->alpha < 1) {
                overlay->alpha += WARNING_ALPHA_STEP;
            } else {
                goingUp = false;
                goingDown = true;
            }
        }
    }
}

}  // namespace Ondara
