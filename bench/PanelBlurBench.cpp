#include <benchmark/benchmark.h>

#include <cstdint>

#include "Engine/Render/DrawList.h"
#include "Engine/Sdl/OffscreenTarget.h"

namespace {

using Engine::DrawCommand;

DrawCommand Rect(Engine::ScreenRect rect, Engine::Color32 color) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::RECT;
    command.rect = rect;
    command.color = color;
    return command;
}

// A frame with an open panel at 1080 x 1920 under SDL's software renderer:
// a striped colony, the blurred and tinted backdrop over the whole screen,
// the panel's card. Argument 0 blurs afresh every frame (a blur without a
// snapshot); 1 keeps the picture taken when the panel opened.
void PanelFrameSoftware1080(benchmark::State& state) {
    Engine::Sdl::OffscreenTarget target(1080, 1920);
    Engine::DrawList list;
    for (int x = 0; x < 540; x += 6) {
        list.commands.push_back(Rect({static_cast<float>(x), 0, 6, 960}, (x / 6) % 2 == 0 ? Engine::Color32{} : Engine::Color32{255, 0, 0, 255}));
    }
    DrawCommand blur;
    blur.kind = DrawCommand::Kind::BLUR;
    blur.rect = {0, 0, 540, 960};
    blur.blurRadius = 8;
    blur.blurSnapshot = state.range(0) != 0 ? 1 : 0;
    list.commands.push_back(blur);
    list.commands.push_back(Rect({0, 0, 540, 960}, {0, 0, 0, 120}));
    list.commands.push_back(Rect({30, 150, 480, 700}, {34, 42, 74, 255}));
    for (auto _ : state) target.Draw(list);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["captures"] = static_cast<double>(target.renderer().backdropCaptures());
}

}  // namespace

BENCHMARK(PanelFrameSoftware1080)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
