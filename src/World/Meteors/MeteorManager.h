#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Core/Vector3.h"
#include "World/Meteors/MeteorModel.h"

namespace Ondara {

class MeteorScript;
class TurretAI;

// Decides when a meteor comes, what it is worth and how fast it flies; the
// meteors themselves fly and pay (MeteorScript). Spawning runs every frame.
class MeteorManager : public Engine::SceneSingleton<MeteorManager> {
public:
    // The spawn limits scale with the epic frequency factor; near 0 they would
    // fall to nothing and a meteor would come every frame, so the factor is
    // kept at least this large.
    static constexpr float MIN_FREQUENCY_FACTOR = 0.05f;
    static constexpr float IDLE_SECONDS = 30;

    float badMeteorTimer = 0;
    float badMeteorLimit = 0;
    float goodMeteorTimer = 0;
    float goodMeteorLimit = 0;
    Engine::Ref<Engine::GameObject> meteorPref;
    bool rewardIsDiamond = false;
    float idleTimer = IDLE_SECONDS;
    float idleConstant = 1;
    Engine::Ref<TurretAI> turretScp;
    Engine::Vector3 firstMeteorPos{0, 20, -100};
    std::vector<MeteorModel> meteorTempList;
    Engine::Ref<Engine::Transform> meteorParent;
    Engine::Ref<Engine::Transform> meteorTextParent;
    bool disableMeteorSpawning = false;

    // One meteor of the shower a bullet astronaut brings, at once.
    MeteorScript* BulletAstronautMeteors();
    // The tutorial's meteor, at once.
    MeteorScript* TutorialAstronautMeteors();
    // 1: a new bad-meteor limit, 2: a new good-meteor limit; else nothing.
    void SetMeteorLimits(int meteorType);
    void GetMeteorLimitsAtStart();
    double BadMeteorPrice();
    double GoodMeteorPrice();
    double BulletMeteorPrice();
    void AddMeteorWhenTurretIsNull(Engine::GameObject* go);

    // The frequency factor w as the limits use it: |w|, at least the minimum.
    static float FrequencyFactor();

protected:
    void Start() override;
    void Update() override;

private:
    enum class Kind { BAD, GOOD, BULLET, TUTORIAL };
    MeteorScript* CreateMeteor(Kind kind);
    void UpdateIdleFactor(float dt);
    double SkinFactor() const;
};

}  // namespace Ondara
