/*
 * Draws the daily rewards' pictures as lists of coloured shapes and registers each under its name
 * from the header. Shapes are placed in a unit square with y pointing up, and a later shape lies
 * over the earlier ones, so the order within a list is part of the picture. RegisterAll calls the
 * drawing functions once each, except Dot, which gives both the open and the ticked variant.
 */
#include "LiveOps/Rewards/RewardsIcons.h"

#include "Engine/UI/VectorSprites.h"

namespace Ondara::Shop::DailyRewards::RewardsIcons {

namespace {

using Engine::Color;
using V = Engine::VectorSprites;
using Drawing = V::Drawing;

// A wrapped box with a bow.
Drawing Gift() {
    // The ribbon comes after box and lid so that it crosses both, and the small knot comes last to
    // cover the place where the two loops meet.
    const Color box = Color::Rgb(120, 200, 255);
    const Color ribbon = Color::Rgb(255, 90, 120);
    return {V::Rounded(0.14f, 0.06f, 0.86f, 0.62f, 0.05f, box), V::Rounded(0.08f, 0.56f, 0.92f, 0.74f, 0.04f, Color::Rgb(90, 170, 235)),
            V::Rounded(0.44f, 0.06f, 0.56f, 0.74f, 0.0f, ribbon), V::Disc(0.36f, 0.82f, 0.11f, ribbon),
            V::Disc(0.64f, 0.82f, 0.11f, ribbon), V::Disc(0.5f, 0.77f, 0.07f, Color::Rgb(220, 60, 90))};
}

Drawing Dot(bool done) {
    // The coloured disc leaves a white ring of 0.48 - 0.38 = 0.10 around it, the same width as the
    // strokes of the tick.
    Drawing drawing = {V::Disc(0.5f, 0.5f, 0.48f, Color::Rgb(255, 255, 255)),
                       V::Disc(0.5f, 0.5f, 0.38f, done ? Color::Rgb(80, 200, 120) : Color::Rgb(60, 70, 110))};
    if (done) {
        const Color mark = Color::Rgb(255, 255, 255);
        // The two strokes share the point (0.45, 0.36), which makes the corner of the tick.
        drawing.push_back(V::Line({0.30f, 0.52f}, {0.45f, 0.36f}, 0.10f, mark));
        drawing.push_back(V::Line({0.45f, 0.36f}, {0.72f, 0.66f}, 0.10f, mark));
    }
    return drawing;
}

// The gem collector: a safe with a gem on its door.
Drawing Vault() {
    return {V::Rounded(0.10f, 0.08f, 0.90f, 0.88f, 0.10f, Color::Rgb(120, 130, 170)),
            V::Rounded(0.18f, 0.16f, 0.82f, 0.80f, 0.07f, Color::Rgb(80, 90, 130)),
            {{{0.5f, 0.26f}, {0.70f, 0.50f}, {0.60f, 0.66f}, {0.40f, 0.66f}, {0.30f, 0.50f}}, Color::Rgb(90, 225, 160)}};
}

Drawing Ufo() {
    const Color light = Color::Rgb(255, 206, 64);
    // Listed from back to front: the see-through beam, the dome with its glint and the gem inside,
    // then the saucer's body, which hides the lower part of dome and gem.
    Drawing drawing = {
        {{{0.40f, 0.36f}, {0.60f, 0.36f}, {0.78f, 0.02f}, {0.22f, 0.02f}}, Color::Rgb(255, 226, 120, 110)},
        {V::Ellipse(0.5f, 0.56f, 0.22f, 0.22f), Color::Rgb(150, 225, 255)},
        V::Disc(0.41f, 0.66f, 0.05f, Color::Rgb(235, 250, 255)),
        {{{0.5f, 0.50f}, {0.59f, 0.59f}, {0.55f, 0.66f}, {0.45f, 0.66f}, {0.41f, 0.59f}}, Color::Rgb(40, 150, 230)},
        {V::Ellipse(0.5f, 0.45f, 0.47f, 0.13f), Color::Rgb(165, 175, 210)},
        {V::Ellipse(0.5f, 0.48f, 0.40f, 0.06f), Color::Rgb(205, 212, 235)},
        {V::Ellipse(0.5f, 0.38f, 0.28f, 0.055f), Color::Rgb(90, 100, 140)},
    };
    // Five lamps 0.17 apart, symmetrical about the middle at 0.5; they go on last so that they lie
    // on the saucer's rim.
    for (float x : {0.16f, 0.33f, 0.5f, 0.67f, 0.84f}) drawing.push_back(V::Disc(x, 0.44f, 0.035f, light));
    return drawing;
}

// An arrow up: a research level for free.
Drawing Upgrade() {
    const Color arrow = Color::Rgb(255, 206, 64);
    return {{{{0.5f, 0.94f}, {0.88f, 0.54f}, {0.12f, 0.54f}}, arrow}, V::Rounded(0.36f, 0.08f, 0.64f, 0.56f, 0.0f, arrow)};
}

}  // namespace

void RegisterAll() {
    V::Register(GIFT, Gift());
    V::Register(DOT, Dot(false));
    V::Register(DOT_DONE, Dot(true));
    V::Register(VAULT, Vault());
    V::Register(UPGRADE, Upgrade());
    V::Register(UFO, Ufo());
}

}  // namespace Ondara::Shop::DailyRewards::RewardsIcons
