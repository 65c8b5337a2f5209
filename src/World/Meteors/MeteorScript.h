#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"

namespace Ondara {

class TurretAI;

// On a meteor's body (the first child of its root): flies it along the root's
// heading every physics step, spins its rock, turns turret hits into a
// knock-down and pays once for the knock-down.
class MeteorScript : public Engine::Behaviour {
public:
    static constexpr float PATH_END = 100;

    Engine::Ref<Engine::GameObject> rotater;
    Engine::Vector3 randomRotation;
    bool fallingPerm = false;
    float fallingTimer = 0;
    bool meteorClickedByHuman = false;
    Engine::Ref<Engine::GameObject> pricePref;
    bool fallPref = true;
    Engine::Ref<Engine::GameObject> priceParent;
    double rewardMag = 0;
    bool rewardIsDiamond = false;
    float sinMag = 0;
    float speed = 0;
    int bulletCounter = 0;
    bool hitted = false;
    bool shouldRotate = true;
    Engine::Ref<Engine::GameObject> destroyPref;
    Engine::Ref<TurretAI> turretAi;
    bool destroyReady = false;

    void setRotation();
    void BulletChecker();
    // The tap of the world-tap router: the meteor falls by hand on the next
    // physics step ("meteorfall" and "award" play now). The router leaves it
    // alone while the turret is bought.
    void KnockDownByHand();
    // A tap whose ray hit this part of the world: knocks its meteor down by
    // hand when it is a meteor (tag "meteor") and the turret is not bought.
    // True when a meteor was knocked down.
    static bool KnockDownTapped(Engine::GameObject* hitPart);
    // The meteor's root (the body's parent), or the body itself without one.
    Engine::GameObject* Root() const;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void KnockDown();
    void RemoveFromTurret();
    bool leaving = false;
};

}  // namespace Ondara
