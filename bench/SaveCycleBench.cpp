#include <benchmark/benchmark.h>

#include <string>

#include "DevelopedSave.h"
#include "Measured.h"
#include "Economy/EconomySceneBuilder.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/SqlitePreferencesStore.h"
#include "Engine/Time/Clock.h"
#include "Foundation/FoundationSceneBuilder.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "LiveOps/LiveOpsSceneBuilder.h"
#include "World/WorldSceneBuilder.h"
#include "support/TempDir.h"

namespace {

using Ondara::SaveManagerScript;
using Ondara::SaveStep;
using Ondara::SaveWriter;
using Ondara::Storage::LocalDatabase;
using Ondara::Storage::StoredKeyType;

// The game scene's store with every key the economy registers at start, over SQLite.
struct SavedScene {
    Testing::TempDir folder;
    Engine::SqlitePreferencesStore preferences{folder.path()};
    Engine::ManualClockSource clock;
    Engine::Runtime runtime;
    LocalDatabase* store = nullptr;
    SaveManagerScript* save = nullptr;

    SavedScene() {
        runtime.SetPreferences(&preferences);
        runtime.SetClockSource(&clock);
        store = Engine::GameObject::Create("LocalDatabase")->AddComponent<LocalDatabase>();
        store->Set(Ondara::Storage::LocalData::Policy, 1);
        Ondara::AddFoundationToGameScene();
        Ondara::AddEconomyToGameScene(Ondara::WorldFigureParts());
        Ondara::AddWorldToGameScene();
        Ondara::AddLiveOpsToGameScene();
        for (int frame = 0; frame < 120; ++frame) runtime.Step(1.0 / 60.0);  // past the start-up timeline
        save = SaveManagerScript::Instance;
        SaveManagerScript::SetSessionCheck([] { return true; });
    }

    // Every registered key, each with a value that changes from copy to copy.
    void WriteEveryRegisteredKey(SaveWriter& out, int round) const {
        for (const auto& key : store->RegisteredKeys()) {
            if (key.KeyType == StoredKeyType::INT) {
                out.Int(key, round);
            } else if (key.KeyType == StoredKeyType::STRING) {
                out.Amount(key, 1234.5 + round, true);
            }
        }
    }
};

// One periodic copy that writes every registered key: one commit.
void PeriodicCopyOfEveryRegisteredKey(benchmark::State& state) {
    SavedScene scene;
    int round = 0;
    SaveManagerScript::SetStep(SaveStep::MONEY, [&](SaveWriter& out) { scene.WriteEveryRegisteredKey(out, round); });
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        scene.clock.Advance(Engine::TimeSpan::FromSeconds(SaveManagerScript::SAVE_PERIOD_SECONDS));
        state.ResumeTiming();
        scene.save->SetSceneToSave();
    }
    state.counters["keys"] = static_cast<double>(scene.store->RegisteredKeys().size());
}

// The same writes one commit each, as single writes outside a copy go: what the copy saves.
void SingleCommitsOfEveryRegisteredKey(benchmark::State& state) {
    SavedScene scene;
    int round = 0;
    SaveWriter writer(*scene.store);
    for (auto _ : state) {
        scene.WriteEveryRegisteredKey(writer, ++round);
    }
    state.counters["keys"] = static_cast<double>(scene.store->RegisteredKeys().size());
}

// The periodic copy of the running game on the developed save: every part of
// the copy as the game scene fills it in, after an (untimed) frame.
void PeriodicCopyOfDevelopedColony(benchmark::State& state) {
    Bench::DevelopedColony colony(false);
    if (!colony.ready() || SaveManagerScript::Instance == nullptr) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    SaveManagerScript::SetSessionCheck([] { return true; });
    colony.KeepWalkers(50);
    Bench::Measured measured(state);
    for (auto _ : state) {
        state.PauseTiming();
        colony.Frame();
        state.ResumeTiming();
        measured.Start();
        SaveManagerScript::Instance->SaveNow();
        measured.Stop();
    }
}

}  // namespace

BENCHMARK(PeriodicCopyOfDevelopedColony)->Unit(benchmark::kMicrosecond);
BENCHMARK(PeriodicCopyOfEveryRegisteredKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(SingleCommitsOfEveryRegisteredKey)->Unit(benchmark::kMicrosecond);
