/*
 * Plays the rocket's round trip, one switch case per Situation, and moves on when the current
 * movement is finished. Take-off slides the walkway out, shifts the smoke and climbs; the landing
 * descends fast, then slowly, clears the smoke, pulls the walkway back and refills the seats. A
 * stored SceneRocket value of 1 joins the chain at the landing, and Refill clears it. The climb
 * and both descents share the speed field, so it has to be set anew at each hand-over between
 * them.
 */
#include "World/Rocket/RocketAnimation.h"

#include <algorithm>

#include "Economy/KeyStore.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Time/Time.h"
#include "Engine/World/ParticleEmitter.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Utils/AsyncTimingUtils.h"

namespace Ondara {

namespace {

using Engine::GameObject;
using Engine::Vector3;

void Show(const Engine::Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

void Place(const Engine::Ref<GameObject>& object, Vector3 local) {
    if (GameObject* o = object.Get()) o->transform()->SetLocalPosition(local);
}

}  // namespace

// A missing object counts as arrived, so an unassigned reference cannot stall the sequence. Lerp
// alone would only creep closer, hence the snap: with a 0.02 s step the walkway keeps 96% of its
// distance each time, gets from 3.77 to under 1 in 33 steps, and then jumps the rest.
bool RocketAnimation::EaseTo(GameObject* object, Vector3 target, float fraction, float threshold) {
    if (object == nullptr) return true;
    Engine::Transform* place = object->transform();
    const Vector3 at = place->localPosition();
    if (Vector3::Distance(at, target) > threshold) {
        place->SetLocalPosition(Vector3::Lerp(at, target, std::clamp(fraction, 0.0f, 1.0f)));
        return false;
    }
    place->SetLocalPosition(target);
    return true;
}

float RocketAnimation::RocketHeight() const {
    const GameObject* rocket = rocketObj.Get();
    return rocket != nullptr ? rocket->transform()->localPosition().y : 0;
}

void RocketAnimation::SetRocketHeight(float height) {
    if (GameObject* rocket = rocketObj.Get()) {
        Vector3 at = rocket->transform()->localPosition();
        at.y = height;
        rocket->transform()->SetLocalPosition(at);
    }
}

// In world space, particles already emitted stay behind as the rocket moves; in local space they
// travel with it. The climb after a refill uses the first, the landing the second.
void RocketAnimation::SetFireInWorldSpace(bool world) {
    GameObject* fire = fireSmokeObj.Get();
    auto* emitter = fire != nullptr ? fire->GetComponentInChildren<Engine::ParticleEmitter>(true) : nullptr;
    if (emitter != nullptr) {
        emitter->SetSimulationSpace(world ? Engine::ParticleEmitter::SimulationSpace::WORLD
                                          : Engine::ParticleEmitter::SimulationSpace::LOCAL);
    }
}

// The height counts from the rocket's parent, not from the rocket itself, so the smoke stays over
// the pad while the rocket comes down through it.
void RocketAnimation::PlaceGreySmokeAboveRocket(float height) {
    GameObject* smoke = greySmokeObj.Get();
    GameObject* rocket = rocketObj.Get();
    if (smoke == nullptr || rocket == nullptr) return;
    const Engine::Transform* parent = rocket->transform()->parent();
    const Vector3 base = parent != nullptr ? parent->position() : Vector3::zero();
    smoke->transform()->SetPosition(base + Vector3::up() * height);
}

void RocketAnimation::OnEnable() {
    if (Storage::LocalDatabase::Instance == nullptr) return;
    if (KeyStore().GetInt(Storage::LocalData::SceneRocket) == 1) Invoke([this] { StartRocketPos(); }, 0.2f);
}

// Recreates by hand what the launch states would have left behind: walkway out, launch smoke up,
// grey smoke hidden. The height is a plain 40 here, against 40 * rocketSpeed after a real launch.
// The seats stay at 0 until Refill.
void RocketAnimation::StartRocketPos() {
    Place(roadObj, {-3.5f, 1, 0});
    Place(rocketSmokeParentObj, {0, 2, 0});
    Show(rocketSmokeParentObj, true);
    Place(greySmokeObj, {0, 0, -5});
    Show(greySmokeObj, false);
    speed = 0.1f;
    SetFireInWorldSpace(false);
    Situation = 5;
    SetRocketHeight(REAPPEAR_HEIGHT);
    ManagerCalls::PlaySound("rocketlandingtrimmed");
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->astronautInRocket = 0;
}

void RocketAnimation::CountLaunch() {
    Storage::LocalDatabase& store = KeyStore();
    store.IncreaseInt(Storage::LocalData::RocketLaunchCount, 1);
    store.IncreaseInt(Storage::LocalData::PersistentRocketLaunchCount, 1);
    Analytics::AnalyticsManager::RocketFlownEvent.Fire(true, true);
}

// Ends the trip. Situation 0 matches no case, so this runs once per landing. A capacity of 10 with
// a research bonus of 5 seats 15 astronauts.
void RocketAnimation::Refill() {
    SetFireInWorldSpace(true);
    Place(greySmokeObj, {0, 0, -2});
    Situation = 0;
    if (AnimalCreator* wallet = AnimalCreator::Instance) {
        const ResearchManager* research = ResearchManager::Instance;
        wallet->astronautInRocket =
            wallet->rocketCapacity + (research != nullptr ? research->eIncreaseSpaceRocketCapacityByValue : 0);
        if (!tripRaisesMultiplier || tripRaisesMultiplier()) wallet->AstroMuliplierPlus();
        if (GameObject* text = wallet->astroMultiplierText.Get()) text->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    }
    // Without this, the next OnEnable would play the landing again.
    KeyStore().Set(Storage::LocalData::SceneRocket, 0);
}

void RocketAnimation::FixedUpdate() {
    if (sceneSmokePerm) {
        if (GameObject* smoke = sceneSmoke.Get()) {
            smoke->SetActive(true);
            // The cloud grows with the height above the pad: scale 0 at rest, 10 at height 10.24.
            const float size = RocketHeight() - PAD_HEIGHT;
            smoke->transform()->SetLocalScale({size, size, size});
        }
    }
    const float dt = Engine::Time::fixedDeltaTime();
    switch (Situation) {
        case 1:
            if (EaseTo(roadObj.Get(), ROAD_OUT, 2 * dt, 1)) {
                Show(rocketSmokeParentObj, true);
                Situation = 2;
                AsyncTimingUtils::WaitAndDo(Engine::TimeSpan::FromSeconds(1),
                                            [] { ManagerCalls::PlaySound("rocketdeparture2"); });
                // The launch is counted as soon as the walkway is out, before the climb, and only
                // once because Situation has already moved on.
                CountLaunch();
            }
            break;
        case 2:
            if (EaseTo(rocketSmokeParentObj.Get(), {0, 2, 0}, 5 * dt, 0.1f)) Situation = 3;
            break;
        case 3:
            if (EaseTo(greySmokeObj.Get(), {0, 0, -5}, 5 * dt, 0.5f)) Situation = 4;
            break;
        case 4:
            if (RocketHeight() < CLIMB_TOP) {
                // The climb accelerates. From speed 0 with rocketSpeed 2, step n lifts the rocket
                // by 0.02 * n, which passes 75 after 86 steps.
                speed += 0.01f;
                SetRocketHeight(RocketHeight() + speed * rocketSpeed);
            } else {
                // Drops the speed gathered in the climb; the descent subtracts a constant amount.
                // With rocketSpeed 2 the rocket reappears at 80 and sinks 0.2 per step, so slowing
                // down starts after about 360 steps.
                speed = 0.1f;
                Show(greySmokeObj, false);
                SetFireInWorldSpace(false);
                if (GameObject* rocket = rocketObj.Get()) rocket->transform()->SetLocalPosition({0, REAPPEAR_HEIGHT * rocketSpeed, 0});
                ManagerCalls::PlaySound("rocketlandingtrimmed");
                Situation = 5;
            }
            break;
        case 5:
            if (RocketHeight() > SLOWDOWN_HEIGHT) {
                SetRocketHeight(RocketHeight() - speed * rocketSpeed);
            } else {
                // Half the descent speed for the last stretch: with rocketSpeed 2, about 78 steps
                // from 8 down to the pad.
                speed = 0.05f;
                PlaceGreySmokeAboveRocket(1);
                Show(greySmokeObj, true);
                ManagerCalls::PlaySound("rocketslowdown");
                Situation = 6;
            }
            break;
        case 6:
            if (RocketHeight() > PAD_HEIGHT) {
                SetRocketHeight(RocketHeight() - speed * rocketSpeed);
                PlaceGreySmokeAboveRocket(rocketSpeed);
            } else {
                // The last step can end slightly below the pad, so the rocket is set exactly on
                // it.
                if (GameObject* rocket = rocketObj.Get()) rocket->transform()->SetLocalPosition({0, PAD_HEIGHT, 0});
                Situation = 7;
            }
            break;
        case 7: {
            // The grey smoke drifts home alongside, but only the launch smoke decides when to go
            // on. EaseTo leaves that smoke exactly on its target, so case 8 finds it there and
            // goes straight to hiding it and opening the door.
            const bool settled = EaseTo(rocketSmokeParentObj.Get(), {0, 4, 0}, 0.5f * dt * rocketSpeed, 0.4f);
            if (GameObject* smoke = greySmokeObj.Get()) {
                Engine::Transform* place = smoke->transform();
                place->SetLocalPosition(Vector3::Lerp(place->localPosition(), {0, 0, -2},
                                                      std::clamp(20 * dt * rocketSpeed, 0.0f, 1.0f)));
            }
            if (settled) Situation = 8;
            break;
        }
        case 8:
            if (EaseTo(rocketSmokeParentObj.Get(), {0, 4, 0}, 5 * dt * rocketSpeed, 0.1f)) {
                Show(rocketSmokeParentObj, false);
                ManagerCalls::PlaySound("rocketdoor");
                Situation = 9;
            }
            break;
        case 9:
            if (EaseTo(roadObj.Get(), Vector3::zero(), 2 * dt * rocketSpeed, 0.1f)) Refill();
            break;
        default:
            break;
    }
    // The engine burns only while the rocket is in the air.
    if (GameObject* fire = fireSmokeObj.Get()) {
        if (auto* flame = fire->GetComponentInChildren<Engine::ParticleEmitter>(true)) flame->emitting = Situation >= 4 && Situation <= 6;
    }
}

}  // namespace Ondara
