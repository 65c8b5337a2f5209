/*
 * Times one frame of the economy at full load, on a scene put together by the scene builders over
 * an in-memory store instead of the whole game. The runtime comes first, then the key store with
 * its values, then the economy, world and live-ops parts, so the saved state is in place before
 * those parts are added.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/EconomySceneBuilder.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/MemoryPreferencesStore.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/LiveOpsSceneBuilder.h"
#include "World/WorldSceneBuilder.h"

namespace {

using Ondara::Storage::LocalData;

// One frame of the game scene's economy with four full colonies of the largest
// type and all 22 vehicle spots holding the largest model.
void IncomeLoopFrame(benchmark::State& state) {
    // Declared before the runtime that points to it, so it is destroyed after it.
    Engine::MemoryPreferencesStore preferences;
    Engine::Runtime::Options options;
    // A fixed seed gives each run the same random sequence.
    options.randomSeed = 7;
    Engine::Runtime runtime(options);
    runtime.SetPreferences(&preferences);
    auto* store = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
    store->Set(LocalData::Policy, 1);
    store->Set(LocalData::VehicleSize, Ondara::ShippingManager::MaxPossibleVehicleSize);
    for (int spot = 0; spot < Ondara::ShippingManager::MaxPossibleVehicleSize; ++spot) {
        // The key is built by hand for each spot, vehicle0, vehicle1 and so on, as an integer key.
        store->Set(Ondara::Storage::StoredKey{"vehicle" + std::to_string(spot), false, Ondara::Storage::StoredKeyType::INT}, 10);
    }
    for (int slot = 0; slot < Ondara::GameColoniesManager::SLOT_COUNT; ++slot) {
        store->Set(Ondara::GameColoniesManager::LevelKey(slot), 20);
        store->Set(Ondara::GameColoniesManager::PopulationKey(slot), 10000);
    }
    const Ondara::EconomyScene scene = Ondara::AddEconomyToGameScene(Ondara::WorldFigureParts());
    Ondara::AddWorldToGameScene();
    Ondara::AddLiveOpsToGameScene();
    for (int frame = 0; frame < 120; ++frame) runtime.Step(1.0 / 60.0);  // past the start-up timeline
    for (auto _ : state) {
        runtime.Step(1.0 / 60.0);
        benchmark::DoNotOptimize(scene.wallet->moneyNum);
    }
    // Reported beside the time so that a scene that came up without income or vehicle spots shows
    // in the results.
    state.counters["moneyPerSec"] = scene.wallet->moneyPerSec;
    state.counters["spots"] = static_cast<double>(scene.fleet->carSpotList.size());
}

}  // namespace

BENCHMARK(IncomeLoopFrame);
