/*
 * Times one frame of a busy world, first without pixels and then painted by SDL in software.
 * ColonyWorld builds the game scene straight on a runtime, without the app, its loading scene or a
 * save on disk. Each iteration times one Frame and the use of its draw list, then calls TopUp with
 * the clock paused to bring the load back for the next one.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/EconomySceneBuilder.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/MemoryPreferencesStore.h"
#include "Engine/Sdl/OffscreenTarget.h"
#include "Engine/World/WorldSystem.h"
#include "Foundation/FoundationSceneBuilder.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/LiveOpsSceneBuilder.h"
#include "World/Rocket/RocketAnimation.h"
#include "World/WorldSceneBuilder.h"

namespace {

// A lower bound that TopUp restores between frames; astronauts may arrive or leave during the
// timed one.
constexpr int WALKERS = 50;

// The game scene with four colonies at the top level, the rocket going round
// its launch and landing, and fifty astronauts on the road.
class ColonyWorld {
public:
    ColonyWorld() : runtime(Options()) {
        // The store component is created on the next line, so the runtime has its preferences
        // before that.
        runtime.SetPreferences(&preferences);
        auto* store = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
        store->Set(Ondara::Storage::LocalData::Policy, 1);
        for (int slot = 0; slot < Ondara::GameColoniesManager::SLOT_COUNT; ++slot) {
            // Written before the scene is built, so the builders and the start-up frames already
            // find level 20.
            store->Set(Ondara::GameColoniesManager::LevelKey(slot), 20);
        }
        Ondara::AddFoundationToGameScene();
        Ondara::AddEconomyToGameScene(Ondara::WorldFigureParts());
        Ondara::AddWorldToGameScene();
        Ondara::AddLiveOpsToGameScene();
        Engine::WorldSystem::Of(runtime).SetDrawing(true);
        // 90 steps of a sixtieth are one and a half seconds of game time.
        for (int frame = 0; frame < 90; ++frame) runtime.Step(1.0 / 60.0);  // past the start-up timeline
        wallet = Ondara::AnimalCreator::Instance;
        for (int slot = 0; slot < Ondara::GameColoniesManager::SLOT_COUNT; ++slot) {
            Ondara::GameColoniesManager::Instance->GetColony(slot).colonySpec->colonyCapacity = 1e9;
        }
        TopUp();
    }

    // Keeps fifty walkers out and the rocket busy (outside the timed part).
    void TopUp() {
        // Each pass sets the three fields again and runs one whole frame, so game time moves on
        // here too. With 50 or more children it steps no frame at all.
        while (wallet->astronautParent->childCount() < WALKERS) {
            wallet->astronautInRocket = 100;
            wallet->astroCreateNum = 1;
            wallet->timer2 = 1;
            runtime.Step(1.0 / 60.0);
        }
        if (Ondara::RocketAnimation::Instance->Situation == 0) wallet->astronautInRocket = 0;
    }

    void Frame() { runtime.Step(1.0 / 60.0); }
    const Engine::DrawList& drawList() { return runtime.drawList(); }
    std::size_t triangles() { return Engine::WorldSystem::Of(runtime).lastTriangleCount(); }

private:
    // Static because it runs in the constructor's initialiser list, before the runtime and wallet
    // members exist.
    static Engine::Runtime::Options Options() {
        Engine::Runtime::Options options;
        // A fixed seed gives each run the same random sequence, so timings can be compared.
        options.randomSeed = 7;
        return options;
    }

    // Declared before the runtime, which holds a pointer to it, and so destroyed after it.
    Engine::MemoryPreferencesStore preferences;
    Engine::Runtime runtime;
    Ondara::AnimalCreator* wallet = nullptr;
};

// One frame headless: the game's update and the world's draw list, no pixels.
void WorldFrameHeadless(benchmark::State& state) {
    ColonyWorld world;
    for (auto _ : state) {
        world.Frame();
        // Keeps the compiler from dropping the read of the draw list.
        benchmark::DoNotOptimize(world.drawList().commands.size());
        state.PauseTiming();
        world.TopUp();
        state.ResumeTiming();
    }
    // Taken once after the loop, so it is the last count and not an average.
    state.counters["triangles"] = static_cast<double>(world.triangles());
}

// The same frame drawn into a 540 x 960 picture by SDL's software renderer.
void WorldFrameSoftwareRenderer(benchmark::State& state) {
    // Both hints are set before the target is created. The override priority beats environment
    // variables, so the run needs no display and does not slip onto a graphics card.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    ColonyWorld world;
    Engine::Sdl::OffscreenTarget target(540, 960);
    for (auto _ : state) {
        world.Frame();
        // Draws before TopUp, which may step further frames and change the runtime's draw list.
        target.Draw(world.drawList());
        state.PauseTiming();
        world.TopUp();
        state.ResumeTiming();
    }
    state.counters["triangles"] = static_cast<double>(world.triangles());
}

}  // namespace

BENCHMARK(WorldFrameHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(WorldFrameSoftwareRenderer)->Unit(benchmark::kMillisecond);
