/*
 * Draws a clipboard from flat shapes, listed back to front, and registers it under a sprite name.
 */
#include "Tasks/Panel/TaskIcons.h"

#include "Engine/UI/VectorSprites.h"

namespace Ondara::Tasks::UI::TaskIcons {

namespace {

using Engine::Color;
using V = Engine::VectorSprites;

V::Drawing Clipboard() {
    const Color board = Color::FromBytes(120, 84, 50);
    const Color paper = Color::FromBytes(245, 247, 255);
    const Color clip = Color::FromBytes(170, 180, 215);
    const Color tick = Color::FromBytes(60, 190, 110);
    const Color line = Color::FromBytes(150, 160, 190);
    V::Drawing drawing = {{V::RoundedBox(0.14f, 0.02f, 0.86f, 0.90f, 0.08f, 0.08f), board},
                          {V::RoundedBox(0.21f, 0.09f, 0.79f, 0.82f, 0.04f, 0.04f), paper},
                          {V::RoundedBox(0.34f, 0.80f, 0.66f, 0.97f, 0.05f, 0.05f), clip}};
    // Each pass adds one row: a tick of two strokes and a line. For y 0.64 the tick falls from
    // (0.29, 0.64) to (0.35, 0.58), then rises to (0.45, 0.70); the strokes share the middle point
    // so that they join.
    for (const float y : {0.64f, 0.44f, 0.24f}) {
        drawing.push_back({V::Stroke({0.29f, y}, {0.35f, y - 0.06f}, 0.05f), tick});
        drawing.push_back({V::Stroke({0.35f, y - 0.06f}, {0.45f, y + 0.06f}, 0.05f), tick});
        drawing.push_back({V::Stroke({0.51f, y}, {0.72f, y}, 0.05f), line});
    }
    return drawing;
}

}  // namespace

void RegisterAll() { V::Register(TASKS, Clipboard()); }

}  // namespace Ondara::Tasks::UI::TaskIcons
