#pragma once

#include <string>

#include "Engine/Render/DrawList.h"

namespace Engine {

// What a surface looks like: a flat colour (alpha below 255 blends), lit by
// the scene's light unless unlit.
struct Material {
    std::string name;
    Color32 color;
    bool unlit = false;
    // A shader clock: while pulseProperty names a global shader value, the
    // colour swings towards pulseColor by 0.5 + 0.5 sin(value x pulseRate).
    std::string pulseProperty{};
    Color32 pulseColor{};
    float pulseRate = 1;

    // The colour it shows now.
    Color32 CurrentColor() const;
};

// Draw order groups: every face of a lower queue is drawn before any face of
// a higher one; inside a queue, the farthest face first.
namespace RenderQueue {
constexpr int BACKGROUND = 1000;  // the ground itself
constexpr int SURFACE = 1500;     // flat things lying on it: roads, shadows
constexpr int GEOMETRY = 2000;    // everything standing
constexpr int OVERLAY = 4000;     // drawn over the world whatever its depth
}  // namespace RenderQueue

}  // namespace Engine
