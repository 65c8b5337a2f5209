/*
 * Times one physics step of the game scene with the turret, thirty meteors and thirty bullets in
 * it. The scene is built from the scene builders over an in-memory store and run past its start;
 * then spawning is switched off and the meteors and bullets are placed by hand, each bullet aimed
 * at its own meteor.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "Economy/EconomySceneBuilder.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/MemoryPreferencesStore.h"
#include "Foundation/FoundationSceneBuilder.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/LiveOpsSceneBuilder.h"
#include "World/Meteors/MeteorManager.h"
#include "World/Meteors/MeteorScript.h"
#include "World/Turret/BoostManagement.h"
#include "World/Turret/BulletScp.h"
#include "World/Turret/TurretAI.h"
#include "World/WorldSceneBuilder.h"

namespace {

constexpr int METEORS = 30;

// One physics step of the game scene with the bought turret sorting thirty
// meteors and thirty bullets homing in on them. Meteors and bullets hold
// still (speed 0) out of the turret's range, so every step does the same work.
void MeteorPhysicsStep(benchmark::State& state) {
    Engine::Runtime::Options options;
    options.randomSeed = 7;
    Engine::Runtime runtime(options);
    Engine::MemoryPreferencesStore preferences;
    runtime.SetPreferences(&preferences);
    auto* store = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
    store->Set(Ondara::Storage::LocalData::Policy, 1);
    // Set before the scene is built, so the turret counts as bought from the start.
    store->Set(Ondara::Storage::LocalData::TurretIap, 1);
    Ondara::AddFoundationToGameScene();
    Ondara::AddEconomyToGameScene(Ondara::WorldFigureParts());
    Ondara::AddWorldToGameScene();
    Ondara::AddLiveOpsToGameScene();
    for (int frame = 0; frame < 90; ++frame) runtime.Step(1.0 / 60.0);
    Ondara::MeteorManager* meteors = Ondara::MeteorManager::Instance;
    // Keeps new meteors from joining, which would make later steps dearer than earlier ones.
    meteors->disableMeteorSpawning = true;
    const Engine::Vector3 centre = meteors->turretScp->turretCenterObj->position();
    const Engine::GameObject* bulletPref = meteors->turretScp->bulletPref.Get();
    for (int i = 0; i < METEORS; ++i) {
        Ondara::MeteorScript* meteor = meteors->TutorialAstronautMeteors();
        // The last angle is 29 * 0.21 = 6.09 radians, just short of a full circle, so the meteors
        // stand all around the turret.
        const float angle = static_cast<float>(i) * 0.21f;
        // Runs through seven rings from 30 to 48; meteor 8, for example, stands at 30 + 1 * 3 =
        // 33.
        const float distance = 30 + static_cast<float>(i % 7) * 3;
        meteor->transform()->SetPosition(centre + Engine::Vector3(std::cos(angle) * distance, 13, std::sin(angle) * distance));
        meteor->speed = 0;
        meteor->sinMag = 0;
        Engine::GameObject* bullet = Engine::Instantiate(bulletPref);
        // Stacked one unit apart above the centre, from 40 to 69, so no two bullets share a place.
        bullet->transform()->SetPosition(centre + Engine::Vector3(0, 40 + static_cast<float>(i), 0));
        bullet->SetActive(true);
        auto* flight = bullet->GetComponent<Ondara::BulletScp>();
        flight->target = meteor->transform();
        flight->speed = 0;
    }
    // One untimed step takes the first-time work of the new objects out of the measurement.
    runtime.Step(1.0 / 50.0);
    for (auto _ : state) {
        runtime.Step(1.0 / 50.0);  // one fixed step and its frame
    }
    state.counters["targets"] = static_cast<double>(meteors->turretScp->meteorList.size());
}
BENCHMARK(MeteorPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
