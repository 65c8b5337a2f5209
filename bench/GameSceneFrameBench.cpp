#include <benchmark/benchmark.h>

#include <cstddef>

#include "DevelopedSave.h"
#include "Measured.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/DrawList.h"
#include "Engine/World/WorldSystem.h"

namespace {

using Bench::DevelopedColony;

// Frames of the game scene on the developed save (see DevelopedSave.h) with
// range(0) walkers on the road, as `ondara --headless` runs them (no draw
// list) or drawn (the HUD's and the world's list built and read, as in the
// window). Walkers reaching their colony are sent out again outside the
// timed part.
void RunColony(benchmark::State& state, bool drawn) {
    const auto walkers = static_cast<std::size_t>(state.range(0));
    DevelopedColony colony(drawn);
    if (!colony.ready()) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    colony.KeepWalkers(walkers);
    std::size_t commands = 0;
    Bench::Measured measured(state);
    for (auto _ : state) {
        measured.Start();
        colony.Frame();
        commands += colony.commandsRead();
        if (colony.walkers() < walkers) {
            measured.Pause();
            colony.KeepWalkers(walkers);
            measured.Resume();
        }
    }
    measured.Stop();
    state.counters["walkers"] = static_cast<double>(colony.walkers());
    if (drawn) {
        state.counters["commands"] = static_cast<double>(commands) / static_cast<double>(state.iterations());
        state.counters["triangles"] = static_cast<double>(Engine::WorldSystem::Of(colony.runtime()).lastTriangleCount());
    }
}

// One whole headless frame of the developed colony.
void GameSceneFrame(benchmark::State& state) { RunColony(state, false); }
// The same frame with the HUD's and the world's draw list built and read.
void GameSceneFrameDrawn(benchmark::State& state) { RunColony(state, true); }

// The world's draw list alone: what the main camera sees of the developed
// colony after each (untimed) frame. The frame itself draws no world, so the
// timed list is the only one of the frame, as in the window: the walkers
// have moved since the last.
void WorldDrawList(benchmark::State& state) {
    const auto walkers = static_cast<std::size_t>(state.range(0));
    DevelopedColony colony(true);
    if (!colony.ready()) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    Engine::WorldSystem& world = Engine::WorldSystem::Of(colony.runtime());
    world.SetDrawing(false);
    colony.KeepWalkers(walkers);
    Engine::DrawList list;
    Bench::Measured measured(state);
    for (auto _ : state) {
        state.PauseTiming();
        colony.Frame();
        colony.KeepWalkers(walkers);
        list.Clear();
        state.ResumeTiming();
        measured.Start();
        world.Draw(list);
        benchmark::DoNotOptimize(list.commands.data());
        measured.Stop();
    }
    state.counters["walkers"] = static_cast<double>(colony.walkers());
    state.counters["triangles"] = static_cast<double>(world.lastTriangleCount());
}

}  // namespace

BENCHMARK(GameSceneFrame)->ArgName("walkers")->Arg(10)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameSceneFrameDrawn)->ArgName("walkers")->Arg(10)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(WorldDrawList)->ArgName("walkers")->Arg(50)->Arg(1000)->Unit(benchmark::kMicrosecond);
