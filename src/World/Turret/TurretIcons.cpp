/*
 * Builds four small pictures from flat coloured polygons and registers each under its name. A
 * builder returns a Drawing, a list of polygons with one colour apiece, laid out in a unit square
 * with y growing upwards. The order in the list matters, since details such as the crown's shade
 * and jewel or the red slash come late to lie over what they cross.
 */
#include "World/Turret/TurretIcons.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Engine/UI/VectorSprites.h"

namespace Ondara::TurretIcons {

namespace {

using Engine::Color;
using Engine::Vector2;
using V = Engine::VectorSprites;
using Drawing = V::Drawing;

// A thick arc about (cx, cy) from one angle to another (degrees), as quads.
void Arc(Drawing& d, float cx, float cy, float r, float w, float from, float to, Color color) {
    // Eight flat quads stand in for the curve: from 45 to 135 degrees each covers 11.25, and
    // neighbours share an edge because one's a1 is the next one's a0.
    constexpr int STEPS = 8;
    const auto at = [&](float degrees, float radius) {
        const float a = degrees * std::numbers::pi_v<float> / 180;
        return Vector2{cx + radius * std::cos(a), cy + radius * std::sin(a)};
    };
    for (int i = 0; i < STEPS; ++i) {
        const float a0 = from + (to - from) * static_cast<float>(i) / STEPS;
        const float a1 = from + (to - from) * static_cast<float>(i + 1) / STEPS;
        d.push_back({{at(a0, r - w / 2), at(a1, r - w / 2), at(a1, r + w / 2), at(a0, r + w / 2)}, color});
    }
}

Drawing Video() {
    return {{V::RoundedBox(0.04f, 0.16f, 0.96f, 0.84f, 0.14f, 0.14f), Color::FromBytes(36, 40, 72)},
            {{{0.38f, 0.32f}, {0.72f, 0.5f}, {0.38f, 0.68f}}, Color::FromBytes(255, 255, 255)}};
}

Drawing Crown(Color gold, Color shade, Color jewel) {
    Drawing d;
    // The spikes start at 0.36, below the band's top at 0.42, so no gap shows between them.
    d.push_back({{{0.1f, 0.36f}, {0.3f, 0.36f}, {0.14f, 0.8f}}, gold});
    d.push_back({{{0.7f, 0.36f}, {0.9f, 0.36f}, {0.86f, 0.8f}}, gold});
    d.push_back({{{0.28f, 0.36f}, {0.72f, 0.36f}, {0.5f, 0.88f}}, gold});
    d.push_back({{{0.1f, 0.16f}, {0.9f, 0.16f}, {0.9f, 0.42f}, {0.1f, 0.42f}}, gold});
    d.push_back({{{0.1f, 0.16f}, {0.9f, 0.16f}, {0.9f, 0.24f}, {0.1f, 0.24f}}, shade});
    for (const Vector2 tip : {Vector2{0.14f, 0.8f}, Vector2{0.5f, 0.88f}, Vector2{0.86f, 0.8f}}) {
        d.push_back({V::Ellipse(tip.x, tip.y, 0.06f, 0.06f), gold});
    }
    d.push_back({V::Ellipse(0.5f, 0.3f, 0.07f, 0.07f), jewel});
    return d;
}

Drawing NoConnection() {
    const Color wave = Color::FromBytes(255, 255, 255);
    Drawing d;
    // Radius 0.56 and width 0.1 fill 0.51 to 0.61, the inner arc 0.31 to 0.41, which leaves a gap
    // as wide as the stroke.
    Arc(d, 0.5f, 0.22f, 0.56f, 0.1f, 45, 135, wave);
    Arc(d, 0.5f, 0.22f, 0.36f, 0.1f, 45, 135, wave);
    d.push_back({V::Ellipse(0.5f, 0.26f, 0.08f, 0.08f), wave});
    d.push_back({V::Stroke({0.14f, 0.1f}, {0.86f, 0.9f}, 0.11f), Color::FromBytes(230, 84, 72)});
    return d;
}

}  // namespace

void RegisterAll() {
    V::Register(AD, Video());
    V::Register(PREMIUM, Crown(Color::FromBytes(255, 206, 64), Color::FromBytes(214, 150, 30), Color::FromBytes(230, 84, 72)));
    // Both crowns share one shape and differ only in colour.
    V::Register(PREMIUM_OFF, Crown(Color::FromBytes(170, 174, 190), Color::FromBytes(130, 134, 150), Color::FromBytes(110, 114, 130)));
    V::Register(NO_CONNECTION, NoConnection());
}

}  // namespace Ondara::TurretIcons
