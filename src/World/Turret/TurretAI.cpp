/*
 * Turns the turret's head and fires at meteors, driven by the physics step. AddMeteor queues
 * meteors; while BoostManagement reports the turret as on or bought, each step sorts the queue a
 * little, turns towards the front entry and fires when it is near and within the angle. Firing
 * hands the meteor's body to a BulletScp and removes the entry. In other states the head returns
 * to its rest pose and the queue is left alone.
 */
#include "World/Turret/TurretAI.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Time/Time.h"
#include "Foundation/ManagerCalls.h"
#include "World/Turret/BoostManagement.h"
#include "World/Turret/BulletScp.h"

namespace Ondara {

namespace {

using Engine::Quaternion;
using Engine::Vector3;

// Multiplied by the step time to give the share of the remaining turn: with a 0.02 s step, 2 gives
// 0.04 and 5 gives 0.1.
constexpr float REST_RATE = 2;
constexpr float AIM_RATE = 5;

float AngleBetween(Vector3 a, Vector3 b) {
    const float lengths = a.magnitude() * b.magnitude();
    if (lengths < 1e-12f) return 0;
    // Rounding can push the quotient just past 1 or -1, where acos has no result. Perpendicular
    // vectors give 0 here and 90 degrees below.
    const float cosine = std::clamp(Vector3::Dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

}  // namespace

bool IsLiveTarget(const MeteorModel& entry) {
    const Engine::GameObject* root = entry.meteorObj.Get();
    return root != nullptr && root->activeInHierarchy();
}

Engine::Transform* BodyOf(const MeteorModel& entry) {
    Engine::GameObject* root = entry.meteorObj.Get();
    return root != nullptr ? root->transform()->GetChild(0) : nullptr;
}

void TurretAI::OnCloned(const Engine::CloneMap& map) {
    point1 = map.Map(point1);
    turretCenterObj = map.Map(turretCenterObj);
    turretAlertIcon = map.Map(turretAlertIcon);
}

// The starting distance of 100 lies beyond both the aiming and the firing range, so a new meteor
// is not shot at before it has been measured.
void TurretAI::AddMeteor(Engine::GameObject* go) { meteorList.push_back({go, 100}); }

void TurretAI::RemoveMeteor(const Engine::GameObject* root) {
    std::erase_if(meteorList, [root](const MeteorModel& entry) { return entry.meteorObj.Get() == root; });
}

// Height is ignored: a body 3 and 4 away along x and z is at distance 5 however high it flies.
// Without a body the last known distance stands.
float TurretAI::GroundDistance(const MeteorModel& entry) const {
    const Engine::Transform* body = BodyOf(entry);
    if (body == nullptr) return entry.distance;
    const Engine::Transform* centre = turretCenterObj.Get();
    const Vector3 from = centre != nullptr ? centre->position() : transform()->position();
    const Vector3 to = body->position();
    const float dx = from.x - to.x;
    const float dz = from.z - to.z;
    return std::sqrt(dx * dx + dz * dz);
}

void TurretAI::SortingByDistance() {
    if (meteorList.size() >= 2) {
        // Purge: the entry moving into a removed one's place waits for the next step.
        for (std::size_t i = 0; i < meteorList.size(); ++i) {
            if (!IsLiveTarget(meteorList[i])) meteorList.erase(meteorList.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // One forward pass of neighbour swaps per step: distances 30, 20, 10 become 20, 10, 30,
        // and 10, 20, 30 a step later. Each entry is measured after its swap, so the front one is
        // up to date for TurretActive.
        for (std::size_t i = 0; i + 1 < meteorList.size(); ++i) {
            if (!IsLiveTarget(meteorList[i])) {
                meteorList.erase(meteorList.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            MeteorModel& next = meteorList[i + 1];
            if (next.meteorObj.Get() != nullptr && BodyOf(meteorList[i]) != nullptr && BodyOf(next) != nullptr) {
                if (GroundDistance(next) < GroundDistance(meteorList[i])) std::swap(meteorList[i], next);
                meteorList[i].distance = GroundDistance(meteorList[i]);
            }
        }
    } else if (meteorList.size() == 1) {
        if (IsLiveTarget(meteorList.front())) {
            meteorList.front().distance = GroundDistance(meteorList.front());
        } else {
            meteorList.clear();
        }
    }
}

// Turns by a share of what is left, so the head slows as it nears rot.
void TurretAI::TurnTowards(float fraction) {
    transform()->SetRotation(Quaternion::Slerp(transform()->rotation(), rot, std::min(fraction, 1.0f)));
}

void TurretAI::FixedUpdate() {
    const BoostManagement* activation = BoostManagement::Instance;
    const int state = activation != nullptr ? activation->turretBoostNum : BoostManagement::READY;
    if (state == BoostManagement::SWITCHED_ON || state == BoostManagement::BOUGHT) {
        TurretActive();
        return;
    }
    rot = RestPose();
    TurnTowards(REST_RATE * Engine::Time::fixedDeltaTime());
}

void TurretAI::TurretActive() {
    const float dt = Engine::Time::fixedDeltaTime();
    // Sorting also drops dead entries, so the test for an empty list has to come after it.
    SortingByDistance();
    if (meteorList.empty()) {
        rot = WaitingPose();
        TurnTowards(REST_RATE * dt);
        return;
    }
    const MeteorModel& first = meteorList.front();
    Engine::Transform* body = BodyOf(first);
    // The purge can pass over an entry, so the front one is checked again; the next one gets its
    // turn in the following step.
    if (!IsLiveTarget(first) || body == nullptr) {
        meteorList.erase(meteorList.begin());
        return;
    }
    const Vector3 towards = body->position() - transform()->position();
    float rate = REST_RATE;
    // Between 20 and 23 the head already follows the meteor but holds its fire, which gives it
    // time to line up.
    if (first.distance < AIM_DISTANCE && towards.magnitude() > 1e-6f) {
        rot = Quaternion::LookRotation(towards, Vector3::up());
        rate = AIM_RATE;
    } else {
        rot = WaitingPose();
    }
    TurnTowards(dt * rate);
    const Vector3 forward = transform()->rotation() * Vector3::forward();
    // Measured after this step's turn. Fire has to stay last because it erases the entry that
    // first refers to.
    if (first.distance < FIRE_DISTANCE && AngleBetween(forward, towards) < FIRE_ANGLE) Fire(body);
}

void TurretAI::Fire(Engine::Transform* body) {
    const Engine::GameObject* original = bulletPref.Get();
    if (original != nullptr) {
        Engine::GameObject* bullet = Engine::Instantiate(original);
        const Engine::Transform* muzzle = point1.Get() != nullptr ? point1.Get() : transform();
        bullet->transform()->SetPosition(muzzle->position());
        bullet->transform()->SetRotation(muzzle->rotation());
        bullet->SetActive(true);
        if (auto* flight = bullet->GetComponent<BulletScp>()) {
            flight->speed = BULLET_SPEED;
            // Set in the same call as the activation, because a BulletScp without a target
            // destroys itself in its first step.
            flight->target = body;
        }
    }
    // Removing the entry at once is what limits the turret to one bullet for each queued meteor.
    meteorList.erase(meteorList.begin());
    ManagerCalls::PlaySound("lasershot");
}

}  // namespace Ondara
