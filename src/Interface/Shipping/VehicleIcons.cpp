/*
 * Draws the shipping pages' pictures in code and registers them under the ids the pages use. Each
 * drawing is a list of flat shapes in a unit square with y pointing up, and later shapes cover
 * earlier ones, so the order of the pushes matters. RegisterAll runs the drawing functions and
 * names the vehicles by their level.
 */
#include "Interface/Shipping/VehicleIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/UI/VectorSprites.h"

namespace Ondara::VehicleIcons {

namespace {

using Engine::Color;
using Engine::Vector2;
using V = Engine::VectorSprites;
using Shape = V::Shape;
using Drawing = V::Drawing;

// Scales the three colour channels and keeps the alpha, so a shaded stripe is as opaque as its
// load.
Color Darker(Color c, float factor) { return Color(c.r * factor, c.g * factor, c.b * factor, c.a); }

const std::array<Color, MODEL_PICTURES> CARGO_COLOURS = {
    Color::Rgb(255, 170, 40), Color::Rgb(60, 200, 180), Color::Rgb(230, 84, 72), Color::Rgb(80, 150, 255), Color::Rgb(255, 208, 60),
    Color::Rgb(160, 112, 240), Color::Rgb(110, 210, 110), Color::Rgb(240, 100, 170), Color::Rgb(190, 200, 215), Color::Rgb(255, 196, 40)};

// A vehicle facing right: a longer load, more wheels and another kind of load with every model.
Drawing Vehicle(int level) {
    // The level must lie between 1 and MODEL_PICTURES, as it indexes the colour table directly.
    const Color cargo = CARGO_COLOURS[static_cast<std::size_t>(level - 1)];
    const Color dark = Color::Rgb(36, 40, 58);
    const Color cab = Color::Rgb(236, 240, 250);
    // The load's right end is fixed at 0.60 and its left end moves outwards: 0.34 at level 1,
    // 0.068 at level 9, and at level 10 the computed 0.034 is held at 0.04.
    const float x0 = std::max(0.04f, 0.34f - 0.034f * static_cast<float>(level - 1));
    // The roof rises from 0.558 at level 1 to 0.684 at level 8; levels 9 and 10 both stop at 0.70.
    const float top = std::min(0.70f, 0.54f + 0.018f * static_cast<float>(level));
    Drawing d;
    d.push_back(V::Rounded(x0, 0.20f, 0.93f, 0.30f, 0.02f, dark));  // chassis
    // Levels 1, 4, 7 and 10 get the box, 2, 5 and 8 the tank, 3, 6 and 9 the hopper.
    switch (level % 3) {
        case 1:  // a box
            d.push_back(V::Rounded(x0, 0.28f, 0.60f, top, 0.03f, cargo));
            d.push_back(V::Rounded(x0 + 0.03f, top - 0.09f, 0.57f, top - 0.05f, 0.01f, Darker(cargo, 0.8f)));
            break;
        case 2:  // a tank
            d.push_back(V::Rounded(x0, 0.30f, 0.60f, top, std::min(0.12f, (top - 0.30f) / 2), cargo));
            d.push_back(V::Rounded(x0 + 0.04f, (0.30f + top) / 2 - 0.02f, 0.56f, (0.30f + top) / 2 + 0.02f, 0.01f,
                                Darker(cargo, 0.78f)));
            break;
        default:  // an open hopper heaped with ore
            // The ore goes in before the hopper, whose body then hides the lower part of the
            // discs.
            d.push_back(V::Disc(x0 + (0.60f - x0) * 0.30f, top - 0.03f, 0.07f, Color::Rgb(150, 130, 200)));
            d.push_back(V::Disc(x0 + (0.60f - x0) * 0.62f, top - 0.01f, 0.08f, Color::Rgb(120, 220, 255)));
            d.push_back({{{x0, top - 0.02f}, {0.60f, top - 0.02f}, {0.56f, 0.28f}, {x0 + 0.04f, 0.28f}}, cargo});
            d.push_back(V::Rounded(x0 + 0.03f, top - 0.12f, 0.57f, top - 0.08f, 0.01f, Darker(cargo, 0.8f)));
            break;
    }
    d.push_back(V::Rounded(0.58f, 0.30f, 0.64f, 0.36f, 0.01f, dark));  // hitch
    d.push_back(V::Rounded(0.63f, 0.28f, 0.93f, 0.60f, 0.05f, cab));
    d.push_back(V::Rounded(0.73f, 0.44f, 0.89f, 0.56f, 0.03f, Color::Rgb(110, 190, 255)));
    d.push_back(V::Rounded(0.88f, 0.32f, 0.94f, 0.38f, 0.01f, Color::Rgb(255, 220, 120)));  // lamp
    // Whole-number division adds a wheel every three levels: two for 1 to 3, three for 4 to 6,
    // four for 7 to 9, five for 10.
    const int wheels = 2 + (level - 1) / 3;
    for (int i = 0; i < wheels; ++i) {
        // Spreads the wheels evenly from x0 + 0.09 to 0.83; level 1 has them at 0.43 and 0.83.
        const float x = wheels == 1 ? 0.5f
                                    : x0 + 0.09f + (0.83f - x0 - 0.09f) * static_cast<float>(i) / static_cast<float>(wheels - 1);
        d.push_back(V::Disc(x, 0.19f, 0.085f, dark));
        d.push_back(V::Disc(x, 0.19f, 0.035f, Color::Rgb(170, 176, 196)));
    }
    return d;
}

Drawing EmptySpot() {
    const Color ghost = Color::Rgb(64, 76, 120);
    const Color plus = Color::Rgb(150, 164, 210);
    return {V::Rounded(0.10f, 0.28f, 0.60f, 0.62f, 0.04f, ghost), V::Rounded(0.63f, 0.28f, 0.92f, 0.58f, 0.05f, ghost),
            V::Disc(0.26f, 0.20f, 0.08f, ghost), V::Disc(0.78f, 0.20f, 0.08f, ghost),
            V::Rounded(0.32f, 0.42f, 0.38f, 0.62f, 0.01f, plus), V::Rounded(0.25f, 0.49f, 0.45f, 0.55f, 0.01f, plus)};
}

// The white disc, with a radius of half the stroke width, rounds off the corner where the two
// strokes meet.
Drawing Tick() {
    const Color white = Color::Rgb(255, 255, 255);
    return {V::Disc(0.5f, 0.5f, 0.47f, Color::Rgb(60, 190, 110)), V::Line({0.27f, 0.50f}, {0.44f, 0.33f}, 0.12f, white),
            V::Line({0.42f, 0.33f}, {0.74f, 0.68f}, 0.12f, white), V::Disc(0.43f, 0.33f, 0.06f, white)};
}

// The shaft runs up to 0.52 while the head starts at 0.50, so no gap shows between them.
Drawing UpgradeArrow() {
    const Color dark = Color::Rgb(20, 24, 44);
    // Shapes are convex: the head and the shaft apart.
    return {{{{0.5f, 0.92f}, {0.90f, 0.50f}, {0.10f, 0.50f}}, dark}, V::Rounded(0.35f, 0.10f, 0.65f, 0.52f, 0.02f, dark)};
}

}  // namespace

void RegisterAll() {
    for (int level = 1; level <= MODEL_PICTURES; ++level) V::Register("vehicles/vehicle" + std::to_string(level), Vehicle(level));
    V::Register(EMPTY_SPOT, EmptySpot());
    V::Register(TICK, Tick());
    V::Register(UPGRADE_ARROW, UpgradeArrow());
}

}  // namespace Ondara::VehicleIcons
