#include "Tasks/Tutorial/TutorialLook.h"

#include <cmath>
#include <numbers>

#include "Engine/UI/VectorSprites.h"

namespace Ondara::Tasks::Tutorial::TutorialLook {

namespace {

using Engine::VectorSprites;

// A hand pointing left with its index finger, its tip at (0.02, 0.57):
// light skin over a dark rim, so it reads over the world and the panels alike.
VectorSprites::Drawing Hand() {
    const Engine::Color rim = Engine::Color::FromBytes(40, 28, 62);
    const Engine::Color skin = Engine::Color::FromBytes(255, 222, 170);
    const Engine::Color shade = Engine::Color::FromBytes(236, 190, 140);
    const Engine::Color cuff = Engine::Color::FromBytes(255, 170, 40);
    constexpr float r = 0.03f;
    VectorSprites::Drawing drawing;
    auto part = [&](float x0, float y0, float x1, float y1, float radius, Engine::Color color) {
        drawing.push_back(VectorSprites::Rounded(x0, y0, x1, y1, radius, color));
    };
    // Rims first, the fills over them.
    part(0.0f, 0.46f, 0.60f, 0.68f, 0.1f, rim);
    part(0.30f, 0.10f, 0.96f, 0.72f, 0.14f, rim);
    part(0.52f, 0.60f, 0.80f, 0.84f, 0.1f, rim);
    part(0.86f, 0.06f, 1.0f, 0.76f, r, rim);
    part(0.03f, 0.49f, 0.58f, 0.65f, 0.08f, skin);
    part(0.33f, 0.13f, 0.93f, 0.69f, 0.12f, skin);
    part(0.55f, 0.63f, 0.77f, 0.81f, 0.08f, skin);
    // The folded fingers' creases.
    part(0.36f, 0.31f, 0.62f, 0.33f, 0.01f, shade);
    part(0.38f, 0.20f, 0.62f, 0.22f, 0.01f, shade);
    part(0.88f, 0.09f, 0.98f, 0.73f, r, cuff);
    return drawing;
}

// A ring of short strokes where the finger points.
VectorSprites::Drawing Ring() {
    const Engine::Color glow = Engine::Color::FromBytes(255, 236, 90, 230);
    VectorSprites::Drawing drawing;
    constexpr int SEGMENTS = 24;
    for (int i = 0; i < SEGMENTS; ++i) {
        const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / SEGMENTS;
        const float a1 = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / SEGMENTS;
        drawing.push_back(VectorSprites::Line({0.5f + 0.44f * std::cos(a0), 0.5f + 0.44f * std::sin(a0)},
                                              {0.5f + 0.44f * std::cos(a1), 0.5f + 0.44f * std::sin(a1)}, 0.08f, glow));
    }
    return drawing;
}

}  // namespace

void RegisterSprites() {
    VectorSprites::Register(FINGER_SPRITE, Hand());
    VectorSprites::Register(RING_SPRITE, Ring());
}

}  // namespace Ondara::Tasks::Tutorial::TutorialLook
