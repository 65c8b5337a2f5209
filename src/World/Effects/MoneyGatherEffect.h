#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Places and starts the bursts of reward particles: its own object is the
// start point, the three aims are the money counter, the gem counter and the
// gem collector on the HUD.
class MoneyGatherEffect : public Engine::SceneSingleton<MoneyGatherEffect> {
public:
    enum class LoadType { diamond = 0, money = 1, vault = 2 };

    Engine::Ref<Engine::GameObject> moneyGo;
    Engine::Ref<Engine::GameObject> diamondGO;
    Engine::Ref<Engine::GameObject> vaultGo;
    // The gatherer template (inactive), carrying a gathererPref.
    Engine::Ref<Engine::GameObject> gathererPref;

    // One burst carrying amount; nothing for 0. Without credit its particles
    // only show an amount the wallet already holds.
    void PlayEffect(LoadType loadType, double amount, bool credit = true);
};

}  // namespace Ondara
