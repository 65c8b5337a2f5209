#pragma once

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"
#include "World/Effects/MoneyGatherEffect.h"

namespace Ondara {

// One burst: up to 30 particles spring out to a ring, then fly to their aim;
// each credits its share of the reward when it arrives. Shares still in
// flight when the burst is hidden, destroyed or the app quits are credited
// at once, so no reward is ever lost.
class gathererPref : public Engine::Behaviour {
public:
    static constexpr int MAX_PARTICLES = 30;

    struct MoneyModel {
        Engine::Ref<Engine::GameObject> mObj;
        Engine::Vector3 mPos;
        float speed = 0;
        double loadForParticle = 0;
    };

    Engine::Ref<Engine::GameObject> moneyPref;
    Engine::Ref<Engine::GameObject> diamondPref;
    Engine::Ref<Engine::GameObject> prefObj;
    Engine::Ref<Engine::GameObject> aimObj;
    std::vector<MoneyModel> moneyList;
    double load = 0;
    MoneyGatherEffect::LoadType loadType = MoneyGatherEffect::LoadType::money;
    int phase = 0;
    int y = 0;
    int loopSize = MAX_PARTICLES;
    // False for a burst whose reward was credited before it started.
    bool credits = true;

    // The number of particles a reward is split into: 30 above 30, else the
    // largest count from 30 down that divides its whole part (30 for less than 1).
    static int ParticleCount(double load);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    void Credit(double share) const;
    // From the particle to its aim, in the burst's local units.
    Engine::Vector3 OffsetToAim(const Engine::GameObject& particle) const;
    void CreditInFlight();
};

}  // namespace Ondara
