#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Ref.h"
#include "World/Meteors/MeteorModel.h"

namespace Ondara {

// The turret's rotating head: keeps the meteors in flight roughly nearest
// first (one sorting pass per physics step), turns towards the nearest and,
// while the turret is switched on, fires one homing bullet at it once it is
// close and in front.
class TurretAI : public Engine::Behaviour {
public:
    static constexpr float AIM_DISTANCE = 23;
    static constexpr float FIRE_DISTANCE = 20;
    static constexpr float FIRE_ANGLE = 15;
    static constexpr float BULLET_SPEED = 1.3f;

    std::vector<MeteorModel> meteorList;
    Engine::Ref<Engine::GameObject> bulletPref;
    Engine::Ref<Engine::Transform> point1;
    Engine::Ref<Engine::Transform> turretCenterObj;
    Engine::Ref<Engine::GameObject> turretAlertIcon;
    Engine::Quaternion rot = Engine::Quaternion::identity();

    void AddMeteor(Engine::GameObject* go);
    // Drops every entry of this meteor (its root).
    void RemoveMeteor(const Engine::GameObject* root);
    void SortingByDistance();
    void TurretActive();

    // The rest pose (switched off) and the waiting pose (on, nothing near).
    static Engine::Quaternion RestPose() { return Engine::Quaternion::Euler(20, 0, 0); }
    static Engine::Quaternion WaitingPose() { return Engine::Quaternion::Euler(-50, 180, 0); }

protected:
    void FixedUpdate() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    float GroundDistance(const MeteorModel& entry) const;
    void Fire(Engine::Transform* body);
    void TurnTowards(float fraction);
};

// A meteor is a target while its root exists and is active.
bool IsLiveTarget(const MeteorModel& entry);
// The meteor's body (its root's first child), or null.
Engine::Transform* BodyOf(const MeteorModel& entry);

}  // namespace Ondara
