/*
 * Splits a reward into particles and pays it out share by share as they land. OnEnable builds
 * moneyList from load and loadType, so these must be set before the object is shown. Update
 * spreads the particles in phase 0, flies them to the aim in phase 1 and destroys the burst at
 * phase 2. A share leaves moneyList once it is credited, so CreditInFlight, run on disable and on
 * quit, pays only what is left.
 */
#include "World/Effects/GathererPref.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Economy/Views/GemCollectorView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Time/Random.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Time/Time.h"
#include "World/Effects/ResourceGatherEffect.h"

namespace Ondara {

namespace {

// The lerp slows down as it nears its goal, so being this close counts as having arrived.
constexpr float RING_REACHED = 5;
constexpr float AIM_REACHED = 2;

// Empty for an object without a RectTransform or with no size on screen; OffsetToAim then compares
// world positions instead.
std::optional<Engine::Vector2> ScreenCentre(const Engine::GameObject& object) {
    const auto* rect = object.GetComponent<Engine::RectTransform>();
    if (rect == nullptr) return std::nullopt;
    const Engine::ScreenRect screen = rect->screenRect();
    if (screen.w <= 0 && screen.h <= 0) return std::nullopt;
    return Engine::Vector2{screen.x + screen.w / 2, screen.y + screen.h / 2};
}

// Canvas units per screen pixel of the canvas the burst flies on.
float UnitsPerPixel(const Engine::Transform& burst) {
    const Engine::Transform* root = &burst;
    while (root->parent() != nullptr) root = root->parent();
    const auto* canvas = root->gameObject()->GetComponent<Engine::RectTransform>();
    const float pixels = canvas != nullptr ? canvas->screenRect().w : 0;
    // A canvas 1080 units wide drawn over 540 pixels gives 2; without a usable width, pixels count
    // as units.
    return pixels > 0 ? canvas->size().x / pixels : 1;
}

}  // namespace

int gathererPref::ParticleCount(double load) {
    // Tested before the cast, so a huge reward never has to fit into a long long.
    if (load > MAX_PARTICLES) return MAX_PARTICLES;
    const auto whole = static_cast<long long>(std::floor(load));
    for (int count = MAX_PARTICLES; count >= 1; --count) {
        // 12.5 has the whole part 12: the counts 30 to 13 do not divide it, so 12 particles are
        // made.
        if (whole > 0 && whole % count == 0) return count;
    }
    return MAX_PARTICLES;
}

void gathererPref::OnEnable() {
    prefObj = loadType == MoneyGatherEffect::LoadType::money ? moneyPref : diamondPref;
    loopSize = ParticleCount(load);
    // Divides the full load with its fraction, so the shares add up to the reward: 12.5 over 12
    // particles is about 1.04 each.
    const double share = load / loopSize;
    for (int i = 0; i < loopSize; ++i) {
        MoneyModel particle;
        // Without a prefab the entry is still added with no object; Update counts it as arrived,
        // so its share is still paid.
        if (prefObj) {
            particle.mObj = Engine::Instantiate(prefObj.Get(), transform());
            particle.mObj->transform()->SetLocalPosition(Engine::Vector3::zero());
            particle.mObj->SetActive(true);
        }
        particle.speed = static_cast<float>(Engine::Random::Range(4, 12));
        // Ring distances from 60 to 240 local units.
        const float radius = Engine::Random::Range(2.0f, 8.0f) * 30;
        const float angle = Engine::Random::Range(0.0f, 360.0f);  // taken as radians, as the burst always has
        particle.mPos = {radius * std::cos(angle), radius * std::sin(angle), 0};
        particle.loadForParticle = share;
        moneyList.push_back(particle);
    }
}

void gathererPref::Update() {
    const float dt = Engine::Time::deltaTime();
    // Read before the loop, so the frame in which the last particle lands still reports the burst
    // as active; OnDisable then clears the flag.
    const bool hadParticles = !moneyList.empty();
    // Counted afresh each frame: the particles that have reached their ring position.
    y = 0;
    for (std::size_t i = 0; i < moneyList.size(); ++i) {
        MoneyModel& particle = moneyList[i];
        Engine::Transform* place = particle.mObj ? particle.mObj->transform() : nullptr;
        if (phase == 0) {
            if (place != nullptr && Engine::Vector3::Distance(place->localPosition(), particle.mPos) > RING_REACHED) {
                // Clamped so that a slow frame cannot overshoot: speed 12 with dt 0.1 would give
                // 1.2.
                place->SetLocalPosition(Engine::Vector3::Lerp(place->localPosition(), particle.mPos, std::clamp(dt * particle.speed, 0.0f, 1.0f)));
            } else {
                y += 1;
            }
        } else if (phase == 1) {
            // A particle without an object gets a zero offset and so lands at once. The same
            // happens when there is no aim, as OffsetToAim then returns zero.
            const Engine::Vector3 toAim = place != nullptr ? OffsetToAim(*particle.mObj) : Engine::Vector3::zero();
            if (place != nullptr && toAim.magnitude() > AIM_REACHED) {
                place->SetLocalPosition(place->localPosition() + toAim * std::clamp(dt * particle.speed * 2, 0.0f, 1.0f));
            } else {
                Credit(particle.loadForParticle);
                if (particle.mObj) Engine::Destroy(particle.mObj.Get());
                moneyList.erase(moneyList.begin() + static_cast<std::ptrdiff_t>(i));
                // The particle moved into this place waits for the next frame.
            }
        }
    }
    if (ResourceGatherEffect::Instance != nullptr) ResourceGatherEffect::Instance->isActive = hadParticles;
    // Phase 0 ends only when all particles are on the ring in the same frame. In phase 1 y stays
    // 0, and since loopSize is at least 1, only an empty list moves it on.
    if (y == loopSize || moneyList.empty()) phase += 1;
    if (phase >= 2) {
        load = 0;
        Engine::Destroy(gameObject());
    }
}

Engine::Vector3 gathererPref::OffsetToAim(const Engine::GameObject& particle) const {
    if (!aimObj) return Engine::Vector3::zero();
    // The aim may lie on another canvas (the HUD's): go by where both are drawn.
    const auto aim = ScreenCentre(*aimObj);
    const auto from = ScreenCentre(particle);
    if (aim && from) {
        const float units = UnitsPerPixel(*transform());
        // The y difference is taken the other way round because screen y runs down while local y
        // runs up.
        return {(aim->x - from->x) * units, (from->y - aim->y) * units, 0};
    }
    return aimObj->transform()->position() - particle.transform()->position();
}

// Pays one share by loadType: to the gem collector, as money or as gems. If the target singleton
// is absent, the call does nothing.
void gathererPref::Credit(double share) const {
    if (!credits) {
        // A burst that only shows an amount sets moneySize just as a paid one does, but leaves the
        // balance alone.
        if (AnimalCreator* wallet = AnimalCreator::Instance; wallet != nullptr && loadType == MoneyGatherEffect::LoadType::money) {
            wallet->moneySize = wallet->moneyStartSize * 1.3f;
        }
        return;
    }
    switch (loadType) {
        case MoneyGatherEffect::LoadType::vault:
            if (GemCollectorView::Instance != nullptr) GemCollectorView::Instance->SavedGemPlus(share);
            break;
        case MoneyGatherEffect::LoadType::money:
            if (AnimalCreator* wallet = AnimalCreator::Instance) {
                wallet->AddMoney(share, true);
                wallet->moneySize = wallet->moneyStartSize * 1.3f;
            }
            break;
        case MoneyGatherEffect::LoadType::diamond:
            if (AnimalCreator::Instance != nullptr) AnimalCreator::Instance->AddGem(share);
            break;
    }
}

void gathererPref::CreditInFlight() {
    // Without a source: the whole reward was reported when the burst started.
    for (const MoneyModel& particle : moneyList) {
        Credit(particle.loadForParticle);
        if (particle.mObj) Engine::Destroy(particle.mObj.Get());
    }
    // Emptying the list keeps a second call, such as a disable after quitting, from paying the
    // same shares again.
    moneyList.clear();
}

void gathererPref::OnDisable() {
    CreditInFlight();
    // Shown again, the burst starts from the ring phase with the new particles of OnEnable.
    phase = 0;
    if (ResourceGatherEffect::Instance != nullptr) ResourceGatherEffect::Instance->isActive = false;
}

void gathererPref::OnApplicationQuit() { CreditInFlight(); }

}  // namespace Ondara
