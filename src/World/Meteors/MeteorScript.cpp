/*
 * Carries one meteor from flight to removal. Taps and turret hits only set flags; the physics step
 * reads them, so both causes run through one knock-down and differ in the pay factor, the
 * analytics names and the turret's totals. A flying body moves along its local z, while a struck
 * one stops where it is and shrinks. Whether it is struck or reaches the end of the path, the
 * meteor leaves the turret's list and its root is destroyed after a short delay.
 */
#include "World/Meteors/MeteorScript.h"

#include <cmath>

#include "Economy/Stats/MoneyString.h"
#include "Economy/Stats/StatsManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Analytics/QuillonAnalytics.h"
#include "Foundation/Analytics/ResourceSource.h"
#include "Foundation/ManagerCalls.h"
#include "World/Meteors/FloatingPrice.h"
#include "World/Meteors/MeteorManager.h"
#include "World/Turret/BoostManagement.h"
#include "World/Turret/TurretAI.h"

namespace Ondara {

namespace {

using Engine::GameObject;
using Engine::Vector3;

constexpr float REMOVAL_DELAY = 0.3f;
constexpr float EXPLOSION_LIFETIME = 2.5f;
constexpr float SHRINK_PER_STEP = 0.95f;
const Vector3 PRICE_OFFSET{-4, 2, -4};

TurretAI* ManagersTurret() {
    MeteorManager* manager = MeteorManager::Instance;
    return manager != nullptr ? manager->turretScp.Get() : nullptr;
}

}  // namespace

// The turret's list is keyed by the root, and destroying the root takes the body with it, so
// removal has to go through here rather than through gameObject().
GameObject* MeteorScript::Root() const {
    Engine::Transform* parent = transform()->parent();
    return parent != nullptr ? parent->gameObject() : gameObject();
}

// A copied meteor must spin its own rock, not the template's. pricePref and destroyPref are not
// mapped, since KnockDown instantiates from them.
void MeteorScript::OnCloned(const Engine::CloneMap& map) {
    rotater = map.Map(rotater);
    priceParent = map.Map(priceParent);
}

void MeteorScript::setRotation() {
    // One sign serves all three axes: rolls of 15, 20 and 24 give (15, 20, 24) or (-15, -20, -24),
    // in degrees per physics step.
    const float sign = Engine::Random::Range(0, 100) < 50 ? -1.0f : 1.0f;
    const auto x = static_cast<float>(Engine::Random::Range(15, 25));
    const auto y = static_cast<float>(Engine::Random::Range(15, 25));
    const auto z = static_cast<float>(Engine::Random::Range(15, 25));
    randomRotation = Vector3(x, y, z) * sign;
}

void MeteorScript::Start() {
    turretAi = ManagersTurret();
    setRotation();
}

void MeteorScript::KnockDownByHand() {
    fallingPerm = true;
    meteorClickedByHuman = true;
    ManagerCalls::PlaySound("meteorfall");
    ManagerCalls::PlaySound("award");
}

bool MeteorScript::KnockDownTapped(GameObject* hitPart) {
    if (hitPart == nullptr || !hitPart->CompareTag("meteor")) return false;
    const BoostManagement* turret = BoostManagement::Instance;
    // Once the turret is bought, taps no longer knock meteors down.
    if (turret != nullptr && turret->turretBoostNum == BoostManagement::BOUGHT) return false;
    auto* meteor = hitPart->GetComponentInParent<MeteorScript>();
    if (meteor == nullptr) return false;
    meteor->KnockDownByHand();
    return true;
}

void MeteorScript::BulletChecker() {
    if (bulletCounter < 1) return;
    // A hit that arrives before a tap has been paid turns it into a turret knock-down. Several
    // hits in one step, say 3, still count as one, because the counter goes back to 0.
    meteorClickedByHuman = false;
    fallingPerm = true;
    ManagerCalls::PlaySound("meteorfall");
    ManagerCalls::PlaySound("award");
    bulletCounter = 0;
    hitted = true;
}

void MeteorScript::FixedUpdate() {
    BulletChecker();
    Engine::Transform* body = transform();
    if (body->localPosition().z < PATH_END) {
        // Below its root's level the body is sent to z 200, past PATH_END, so the next step takes
        // the removal branch.
        if (body->localPosition().y < 0) body->SetLocalPosition({0, 0, 2 * PATH_END});
        if (fallingPerm) {
            // fallPref lets the payment through once; the following steps only shrink the body, to
            // about half its size after 14 steps (0.95^14 = 0.49).
            if (fallPref) KnockDown();
            body->SetLocalScale(body->localScale() * SHRINK_PER_STEP);
        } else {
            // All meteors sway in step: the clock is the game's, not their own.
            const float sway = std::sin(1.1f * Engine::Time::time());
            // Both offsets add up per physics step: at speed 0.5 a body starting at z 0 needs 200
            // steps to reach the end.
            body->SetLocalPosition(body->localPosition() + Vector3(sway * sinMag, 0, speed));
        }
    } else {
        // This branch repeats until the delayed destroy takes effect. Clearing the flags each time
        // keeps a late tap from paying for a meteor that got away, and leaving keeps the destroy
        // to a single request.
        RemoveFromTurret();
        hitted = false;
        fallingPerm = false;
        meteorClickedByHuman = false;
        fallPref = true;
        fallingTimer = 0;
        if (!leaving) {
            leaving = true;
            Engine::Destroy(Root(), REMOVAL_DELAY);
        }
    }
    if (shouldRotate) {
        if (GameObject* rock = rotater.Get()) {
            Engine::Transform* spin = rock->transform();
            spin->SetRotation(Engine::Quaternion::Euler(spin->eulerAngles() + randomRotation));
        }
    }
}

void MeteorScript::RemoveFromTurret() {
    // The turret may not have existed yet when Start ran, so an empty reference is looked up
    // again.
    if (!turretAi) turretAi = ManagersTurret();
    if (TurretAI* turret = turretAi.Get()) turret->RemoveMeteor(Root());
}

void MeteorScript::KnockDown() {
    fallPref = false;
    const Vector3 at = transform()->position();
    MeteorManager* manager = MeteorManager::Instance;
    // The effects hang under the manager's text parent, not under the meteor: the explosion lasts
    // 2.5 s, but the root is gone after 0.3 s.
    Engine::Transform* effects = manager != nullptr ? manager->meteorTextParent.Get() : nullptr;
    if (const GameObject* explosion = destroyPref.Get()) {
        GameObject* boom = Engine::Instantiate(explosion, effects);
        boom->transform()->SetPosition(at);
        boom->transform()->SetRotation(explosion->transform()->rotation());
        boom->transform()->SetLocalScale(boom->transform()->localScale() * 3.0f);
        boom->SetActive(true);
        Engine::Destroy(boom, EXPLOSION_LIFETIME);
    }
    FloatingPrice* price = nullptr;
    if (const GameObject* text = pricePref.Get()) {
        GameObject* label = Engine::Instantiate(text, effects);
        label->transform()->SetPosition(at + PRICE_OFFSET);
        label->transform()->SetRotation(Engine::Quaternion::identity());
        label->SetActive(true);
        price = label->GetComponent<FloatingPrice>();
    }
    if (!destroyReady) {
        destroyReady = true;
        RemoveFromTurret();
        Engine::Destroy(Root(), REMOVAL_DELAY);
    }

    const bool byHand = meteorClickedByHuman;
    const EpicResearchManager* epic = EpicResearchManager::Instance;
    // A tap pays the plain reward; the research factor applies to turret kills only. A reward of
    // 200 with a factor of 1.5 pays 200 by hand and 300 by turret.
    const double amount = byHand ? rewardMag : rewardMag * (epic != nullptr ? epic->qIncreaseMeteorWorth : 1.0);
    const char* sourceName = byHand ? Analytics::ResourceSource::METEOR_EXPLOSION_BY_CLICK
                                    : Analytics::ResourceSource::METEOR_EXPLOSION_BY_TURRET;
    const Analytics::ResourceSource source(sourceName, sourceName);
    const std::string shown = MoneyString::Instance().MoneyJustString(amount, 0);
    AnimalCreator* wallet = AnimalCreator::Instance;
    if (rewardIsDiamond) {
        if (price != nullptr) price->SetText("<sprite index=4> " + shown);
        if (wallet != nullptr) wallet->AddGem(amount, source);
    } else {
        if (price != nullptr) price->SetText("<sprite index=0> " + shown);
        if (wallet != nullptr) wallet->AddMoney(amount, true, source);
    }
    // Set by BulletChecker together with the turret attribution, so the turret's own totals grow
    // by the amount after the factor.
    if (hitted) {
        if (BoostManagement* turret = BoostManagement::Instance) {
            (rewardIsDiamond ? turret->totalGemFromMeteor : turret->totalMoneyFromMeteor) += amount;
            turret->SetMyEarning();
        }
    }
    if (byHand) {
        Analytics::AnalyticsManager::MeteorTakedownByHandEvent.Fire(true, true);
    } else {
        Analytics::AnalyticsManager::MeteorTakedownByTurretEvent.Fire(true, true);
    }
    if (auto* occurrences = Analytics::QuillonAnalytics::Instance) {
        occurrences->FireLocalEvent(Analytics::LocalGameEventType::SHOOT_METEOR);
    }
    if (StatsManager* stats = StatsManager::Instance) stats->MeteorTakeDowns();
}

}  // namespace Ondara
