/*
 * Draws the HUD's pictures as lists of flat coloured shapes and registers them under sprite ids,
 * so that widgets can name a picture by string. The unit square is the picture, with y pointing
 * up, and a later shape paints over an earlier one, so the order within a list is what puts rims
 * behind faces and marks on top. Greyed variants come from a flag that changes colours only, which
 * keeps both states the same in outline. Nothing is stored here: the drawings are built during
 * registration and handed over.
 */
#include "Interface/Hud/HudIcons.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Engine/UI/VectorSprites.h"

namespace Ondara::HudIcons {

namespace {

using Engine::Color;
using Engine::Vector2;
using Shape = Engine::VectorSprites::Shape;
using Drawing = Engine::VectorSprites::Drawing;
using V = Engine::VectorSprites;

// The corners go round the outline starting at (x0, y0); with x0 below x1 and y0 below y1 the path
// is counterclockwise.
Shape Box(float x0, float y0, float x1, float y1, Color color) { return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, color}; }
Shape Poly(std::vector<Vector2> points, Color color) { return {std::move(points), color}; }

// The face sits 0.02 higher than the dark disc behind it, so the rim is 0.07 thick at the bottom
// and 0.03 at the top, as if lit from above. The two boxes at the end cross to form the mark.
Drawing Coin() {
    return {V::Disc(0.5f, 0.5f, 0.47f, Color::Rgb(196, 128, 20)), V::Disc(0.5f, 0.52f, 0.42f, Color::Rgb(255, 206, 64)),
            V::Disc(0.5f, 0.52f, 0.31f, Color::Rgb(255, 226, 120)), Box(0.44f, 0.30f, 0.56f, 0.74f, Color::Rgb(214, 150, 30)),
            Box(0.36f, 0.46f, 0.64f, 0.58f, Color::Rgb(214, 150, 30))};
}

// The first polygon is the whole outline in the darkest blue. Lighter facets cover its middle,
// crown and left side, and the bare right side serves as the shaded one. The facets reuse corners
// of the outline, so a corner that moves has to move in each polygon that names it.
Drawing Gem() {
    return {Poly({{0.5f, 0.04f}, {0.96f, 0.62f}, {0.78f, 0.88f}, {0.22f, 0.88f}, {0.04f, 0.62f}}, Color::Rgb(40, 150, 230)),
            Poly({{0.5f, 0.04f}, {0.70f, 0.62f}, {0.30f, 0.62f}}, Color::Rgb(120, 230, 255)),
            Poly({{0.30f, 0.62f}, {0.70f, 0.62f}, {0.62f, 0.88f}, {0.38f, 0.88f}}, Color::Rgb(190, 245, 255)),
            Poly({{0.04f, 0.62f}, {0.30f, 0.62f}, {0.22f, 0.88f}}, Color::Rgb(80, 200, 250))};
}

// The backpack comes first so that the torso hides all but its left edge, and the torso overlaps
// the tops of the legs by 0.10 so that no seam shows. The visor is off centre to the right, which
// turns the figure that way. DeploySmall reuses this drawing at a smaller scale, so a change here
// shows there too.
Drawing Astronaut(bool grey) {
    const Color suit = grey ? Color::Rgb(150, 150, 160) : Color::Rgb(240, 244, 255);
    const Color shade = grey ? Color::Rgb(110, 110, 120) : Color::Rgb(190, 200, 225);
    const Color visor = grey ? Color::Rgb(80, 80, 90) : Color::Rgb(255, 170, 40);
    return {V::Rounded(0.18f, 0.30f, 0.34f, 0.66f, 0.06f, shade),  // backpack
            V::Rounded(0.26f, 0.06f, 0.44f, 0.36f, 0.07f, suit), V::Rounded(0.56f, 0.06f, 0.74f, 0.36f, 0.07f, suit),
            V::Rounded(0.24f, 0.26f, 0.76f, 0.64f, 0.12f, suit), V::Disc(0.5f, 0.74f, 0.22f, suit),
            V::Rounded(0.36f, 0.66f, 0.70f, 0.84f, 0.08f, visor), Box(0.42f, 0.40f, 0.58f, 0.48f, shade)};
}

// The hull is painted after the nose and covers its lowest 0.02, which leaves no gap between them.
Drawing Rocket() {
    return {Poly({{0.5f, 0.98f}, {0.66f, 0.74f}, {0.34f, 0.74f}}, Color::Rgb(230, 70, 60)),
            V::Rounded(0.34f, 0.22f, 0.66f, 0.76f, 0.05f, Color::Rgb(240, 244, 255)), V::Disc(0.5f, 0.58f, 0.09f, Color::Rgb(90, 200, 255)),
            Poly({{0.34f, 0.46f}, {0.34f, 0.20f}, {0.14f, 0.10f}, {0.14f, 0.28f}}, Color::Rgb(230, 70, 60)),
            Poly({{0.66f, 0.46f}, {0.86f, 0.28f}, {0.86f, 0.10f}, {0.66f, 0.20f}}, Color::Rgb(230, 70, 60)),
            Poly({{0.40f, 0.22f}, {0.60f, 0.22f}, {0.56f, 0.06f}, {0.5f, 0.0f}, {0.44f, 0.06f}}, Color::Rgb(255, 170, 40))};
}

Drawing Video() {
    return {V::Rounded(0.04f, 0.16f, 0.96f, 0.84f, 0.12f, Color::Rgb(120, 40, 170)), V::Rounded(0.10f, 0.24f, 0.90f, 0.78f, 0.08f, Color::Rgb(190, 90, 240)),
            Poly({{0.40f, 0.34f}, {0.70f, 0.51f}, {0.40f, 0.68f}}, Color::Rgb(255, 255, 255))};
}

// The glass is laid down whole and the liquid painted inside it, about 0.03 in from the sloping
// sides, so the glass shows as an outline. The bubbles come last to lie on the liquid.
Drawing Flask() {
    return {Box(0.40f, 0.62f, 0.60f, 0.92f, Color::Rgb(200, 240, 210)), Box(0.34f, 0.88f, 0.66f, 0.96f, Color::Rgb(200, 240, 210)),
            Poly({{0.40f, 0.64f}, {0.60f, 0.64f}, {0.90f, 0.12f}, {0.84f, 0.04f}, {0.16f, 0.04f}, {0.10f, 0.12f}},
                 Color::Rgb(200, 240, 210)),
            Poly({{0.27f, 0.36f}, {0.73f, 0.36f}, {0.84f, 0.12f}, {0.80f, 0.08f}, {0.20f, 0.08f}, {0.16f, 0.12f}},
                 Color::Rgb(90, 220, 120)),
            V::Disc(0.42f, 0.20f, 0.05f, Color::Rgb(200, 255, 210)), V::Disc(0.60f, 0.26f, 0.035f, Color::Rgb(200, 255, 210))};
}

// The zigzag is concave as a whole, so it is given as three convex pieces. They share full edges
// at y 0.44 and y 0.56 and have one colour, so they read as a single shape; moving a shared corner
// in one piece only would open a gap.
Drawing Bolt() {
    const Color yellow = Color::Rgb(255, 220, 60);
    return {Poly({{0.58f, 0.98f}, {0.22f, 0.44f}, {0.48f, 0.44f}}, yellow),
            Poly({{0.48f, 0.44f}, {0.22f, 0.44f}, {0.52f, 0.56f}, {0.78f, 0.56f}}, yellow),
            Poly({{0.52f, 0.56f}, {0.78f, 0.56f}, {0.42f, 0.02f}}, yellow)};
}

// The barrel has the dome's colour and starts inside it, so the two merge; the small disc goes on
// last to mark the pivot.
Drawing Turret() {
    return {V::Rounded(0.14f, 0.06f, 0.86f, 0.30f, 0.06f, Color::Rgb(120, 140, 190)), V::Disc(0.5f, 0.42f, 0.24f, Color::Rgb(170, 190, 235)),
            V::Line({0.5f, 0.46f}, {0.90f, 0.88f}, 0.14f, Color::Rgb(170, 190, 235)), V::Disc(0.5f, 0.42f, 0.09f, Color::Rgb(255, 120, 90))};
}

// The handle's strokes end at y 0.62, below the bag's top at 0.64, and the bag painted after them
// hides those ends.
Drawing Shop() {
    const Color bag = Color::Rgb(255, 150, 70);
    return {V::Line({0.34f, 0.62f}, {0.38f, 0.86f}, 0.07f, Color::Rgb(255, 220, 170)), V::Line({0.66f, 0.62f}, {0.62f, 0.86f}, 0.07f, Color::Rgb(255, 220, 170)),
            Box(0.36f, 0.84f, 0.64f, 0.90f, Color::Rgb(255, 220, 170)),
            Poly({{0.16f, 0.64f}, {0.84f, 0.64f}, {0.92f, 0.06f}, {0.08f, 0.06f}}, bag),
            V::Disc(0.5f, 0.34f, 0.12f, Color::Rgb(255, 210, 120))};
}

Drawing Trophy() {
    const Color gold = Color::Rgb(255, 206, 64);
    return {Poly({{0.22f, 0.94f}, {0.78f, 0.94f}, {0.70f, 0.56f}, {0.5f, 0.44f}, {0.30f, 0.56f}}, gold),
            Box(0.44f, 0.22f, 0.56f, 0.46f, gold), V::Rounded(0.26f, 0.06f, 0.74f, 0.22f, 0.04f, Color::Rgb(210, 150, 40)),
            V::Line({0.24f, 0.88f}, {0.08f, 0.72f}, 0.07f, gold), V::Line({0.76f, 0.88f}, {0.92f, 0.72f}, 0.07f, gold)};
}

Drawing Gear() {
    Drawing drawing;
    const Color metal = Color::Rgb(190, 200, 230);
    // Eight teeth stand 45 degrees apart, each a thick stroke pointing outwards. Tooth 1, for
    // example, runs from about (0.70, 0.70) to (0.83, 0.83).
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float angle = std::numbers::pi_v<float> * 2 * static_cast<float>(tooth) / 8;
        const Vector2 inner{0.5f + 0.28f * std::cos(angle), 0.5f + 0.28f * std::sin(angle)};
        const Vector2 outer{0.5f + 0.46f * std::cos(angle), 0.5f + 0.46f * std::sin(angle)};
        drawing.push_back(V::Line(inner, outer, 0.16f, metal));
    }
    // The hub's radius of 0.34 reaches past the teeth's inner ends at 0.28, so they join without
    // gaps. The centre is a dark disc painted on top, not a hole, so what lies behind the icon
    // does not show through.
    drawing.push_back(V::Disc(0.5f, 0.5f, 0.34f, metal));
    drawing.push_back(V::Disc(0.5f, 0.5f, 0.14f, Color::Rgb(30, 38, 70)));
    return drawing;
}

// The ring reaches 0.48 from the centre and the planet 0.34, so it sticks out by 0.14 on both
// sides. The last disc covers the ring's middle, which makes it seem to pass behind.
Drawing Planet() {
    return {V::Disc(0.5f, 0.5f, 0.34f, Color::Rgb(170, 110, 230)), V::Disc(0.42f, 0.58f, 0.12f, Color::Rgb(200, 150, 250)),
            {V::Ellipse(0.5f, 0.5f, 0.48f, 0.10f), Color::Rgb(255, 200, 120, 200)}, V::Disc(0.5f, 0.5f, 0.24f, Color::Rgb(150, 90, 210))};
}

Drawing House() {
    return {Poly({{0.5f, 0.92f}, {0.94f, 0.52f}, {0.06f, 0.52f}}, Color::Rgb(255, 140, 90)),
            Box(0.16f, 0.08f, 0.84f, 0.54f, Color::Rgb(235, 235, 245)), Box(0.42f, 0.08f, 0.58f, 0.34f, Color::Rgb(120, 90, 70)),
            Box(0.22f, 0.30f, 0.36f, 0.44f, Color::Rgb(120, 200, 255)), Box(0.64f, 0.30f, 0.78f, 0.44f, Color::Rgb(120, 200, 255))};
}

// The wheels follow the two bodies because they overlap their lower edge at y 0.28, and the hubs
// follow the wheels.
Drawing Truck() {
    return {V::Rounded(0.04f, 0.28f, 0.62f, 0.82f, 0.04f, Color::Rgb(255, 190, 70)), V::Rounded(0.62f, 0.28f, 0.94f, 0.64f, 0.06f, Color::Rgb(90, 170, 255)),
            Box(0.70f, 0.46f, 0.86f, 0.60f, Color::Rgb(200, 235, 255)), V::Disc(0.24f, 0.24f, 0.12f, Color::Rgb(40, 44, 60)),
            V::Disc(0.76f, 0.24f, 0.12f, Color::Rgb(40, 44, 60)), V::Disc(0.24f, 0.24f, 0.05f, Color::Rgb(180, 180, 190)),
            V::Disc(0.76f, 0.24f, 0.05f, Color::Rgb(180, 180, 190))};
}

// As y points up, the downward chevron has its arms at 0.68 and its tip at 0.32, and the other one
// swaps them. The disc at the tip has half the strokes' width as radius, which fills the notch
// where they meet.
Drawing Chevron(bool down) {
    const Color white = Color::Rgb(240, 244, 255);
    const float top = down ? 0.68f : 0.32f;
    const float tip = down ? 0.32f : 0.68f;
    return {V::Line({0.20f, top}, {0.5f, tip}, 0.14f, white), V::Line({0.5f, tip}, {0.80f, top}, 0.14f, white),
            V::Disc(0.5f, tip, 0.07f, white)};
}

Drawing Badge() {
    return {V::Disc(0.5f, 0.5f, 0.48f, Color::Rgb(255, 255, 255)), V::Disc(0.5f, 0.5f, 0.42f, Color::Rgb(235, 60, 70)),
            V::Rounded(0.44f, 0.40f, 0.56f, 0.80f, 0.05f, Color::Rgb(255, 255, 255)), V::Disc(0.5f, 0.26f, 0.07f, Color::Rgb(255, 255, 255))};
}

// The big button is made of two round caps and a body between them.
Drawing DeployCap(bool grey) {
    // The corner radii are given apart for x and y, each half of its box, so rim and body are full
    // ellipses: the body is 0.94 high and its y radius is 0.47. It starts 0.06 above the bottom,
    // leaving the rim visible as a lip below.
    const Color body = grey ? Color::Rgb(120, 120, 130) : Color::Rgb(255, 160, 30);
    const Color rim = grey ? Color::Rgb(80, 80, 90) : Color::Rgb(200, 100, 10);
    return {{V::RoundedBox(0.0f, 0.0f, 1.0f, 1.0f, 0.5f, 0.5f), rim}, {V::RoundedBox(0.0f, 0.06f, 1.0f, 1.0f, 0.5f, 0.47f), body}};
}
// The corners are square so that this piece can meet the caps on either side, and the rim and body
// colours have to match those in DeployCap or the joins would show.
Drawing DeployCenter(bool grey) {
    const Color body = grey ? Color::Rgb(120, 120, 130) : Color::Rgb(255, 160, 30);
    const Color rim = grey ? Color::Rgb(80, 80, 90) : Color::Rgb(200, 100, 10);
    const Color shine = grey ? Color::Rgb(150, 150, 160) : Color::Rgb(255, 205, 110);
    return {Box(0.0f, 0.0f, 1.0f, 1.0f, rim), Box(0.0f, 0.08f, 1.0f, 1.0f, body), Box(0.0f, 0.70f, 1.0f, 0.86f, shine)};
}
Drawing Stripes(bool grey) {
    Drawing drawing;
    const Color stripe = grey ? Color::Rgb(255, 255, 255, 20) : Color::Rgb(255, 255, 255, 45);
    // Each band is 0.07 wide and leans right by 0.08 on its way up, with 0.17 from one to the
    // next. The first starts at x -0.1 and the last ends at 1.07, so the pattern runs past both
    // sides.
    for (int i = 0; i < 7; ++i) {
        const float x = -0.1f + static_cast<float>(i) * 0.17f;
        drawing.push_back(Poly({{x, 0.1f}, {x + 0.07f, 0.1f}, {x + 0.15f, 0.9f}, {x + 0.08f, 0.9f}}, stripe));
    }
    return drawing;
}
Drawing DeploySmall(bool grey, bool automatic) {
    // Grey is tested first, so a greyed button looks the same whether it is automatic or not.
    const Color body = grey ? Color::Rgb(120, 120, 130) : automatic ? Color::Rgb(80, 200, 255) : Color::Rgb(255, 160, 30);
    const Color rim = grey ? Color::Rgb(80, 80, 90) : automatic ? Color::Rgb(30, 120, 200) : Color::Rgb(200, 100, 10);
    Drawing drawing{V::Disc(0.5f, 0.46f, 0.46f, rim), V::Disc(0.5f, 0.52f, 0.44f, body)};
    for (Shape shape : Astronaut(grey)) {
        // Shapes are held as outline points, discs included, so scaling the points shrinks the
        // whole figure. The unit square maps to x 0.24 to 0.76 and y 0.26 to 0.78; the helmet's
        // centre (0.5, 0.74) lands at about (0.5, 0.64). The loop works on a copy of each shape.
        for (Vector2& point : shape.points) point = {0.24f + point.x * 0.52f, 0.26f + point.y * 0.52f};
        drawing.push_back(shape);
    }
    return drawing;
}
// The x radius is smaller than the y radius because the picture is meant for a wide rectangle:
// 0.14 of the width equals 0.45 of the height when it is about 3.2 times as wide as high, and
// there the corners look circular.
Drawing AutoBody(bool grey) {
    const Color body = grey ? Color::Rgb(120, 120, 130) : Color::Rgb(70, 190, 255);
    const Color rim = grey ? Color::Rgb(80, 80, 90) : Color::Rgb(20, 110, 200);
    const Color shine = grey ? Color::Rgb(150, 150, 160) : Color::Rgb(170, 235, 255);
    return {{V::RoundedBox(0.0f, 0.0f, 1.0f, 1.0f, 0.14f, 0.45f), rim},
            {V::RoundedBox(0.0f, 0.08f, 1.0f, 1.0f, 0.14f, 0.42f), body},
            {V::RoundedBox(0.10f, 0.70f, 0.90f, 0.86f, 0.05f, 0.08f), shine}};
}
// The second triangle is the first one shifted right by 0.40, which leaves a gap of 0.05 between
// them.
Drawing AutoIcon(bool grey) {
    const Color arrow = grey ? Color::Rgb(200, 200, 210) : Color::Rgb(255, 255, 255);
    return {Poly({{0.10f, 0.20f}, {0.45f, 0.5f}, {0.10f, 0.80f}}, arrow), Poly({{0.50f, 0.20f}, {0.85f, 0.5f}, {0.50f, 0.80f}}, arrow)};
}

// A round gold badge; the mark on it is drawn by the caller.
Drawing HeaderBadge() { return {V::Disc(0.5f, 0.47f, 0.47f, Color::Rgb(200, 110, 10)), V::Disc(0.5f, 0.52f, 0.44f, Color::Rgb(255, 184, 50))}; }

Drawing QuestionMark() {
    const Color mark = Color::Rgb(255, 255, 255);
    Drawing drawing = HeaderBadge();
    // The hook: an arc from the left, over the top, down to the stem.
    constexpr float CX = 0.5f, CY = 0.64f, R = 0.15f, W = 0.10f;
    constexpr int SEGMENTS = 9;
    // Going from pi to minus half pi sweeps 270 degrees clockwise, so each of the nine segments
    // covers 30 degrees; the first goes from 180 to 150.
    const float from = std::numbers::pi_v<float> * 1.0f;
    const float to = -std::numbers::pi_v<float> * 0.5f;
    for (int i = 0; i < SEGMENTS; ++i) {
        const float a0 = from + (to - from) * static_cast<float>(i) / SEGMENTS;
        const float a1 = from + (to - from) * static_cast<float>(i + 1) / SEGMENTS;
        drawing.push_back(V::Line({CX + R * std::cos(a0), CY + R * std::sin(a0)}, {CX + R * std::cos(a1), CY + R * std::sin(a1)},
                              W, mark));
        // A disc as wide as the stroke rounds each joint, where two straight pieces would
        // otherwise leave a wedge open.
        drawing.push_back(V::Disc(CX + R * std::cos(a1), CY + R * std::sin(a1), W / 2, mark));
    }
    // The loop places discs at segment ends only, so the arc's starting point gets its own here.
    drawing.push_back(V::Disc(CX + R * std::cos(from), CY + R * std::sin(from), W / 2, mark));
    // The stem reaches 0.02 above the arc's lowest point, to y 0.51, so that the two overlap.
    drawing.push_back(Box(CX - W / 2, 0.36f, CX + W / 2, CY - R + 0.02f, mark));
    drawing.push_back(V::Disc(CX, 0.24f, 0.065f, mark));
    return drawing;
}

Drawing ExclamationMark() {
    const Color mark = Color::Rgb(255, 255, 255);
    Drawing drawing = HeaderBadge();
    // The bar narrows from 0.14 at the top to 0.07 at the bottom; the disc that follows has radius
    // 0.07 and rounds off the wide end.
    drawing.push_back(Poly({{0.43f, 0.82f}, {0.57f, 0.82f}, {0.535f, 0.38f}, {0.465f, 0.38f}}, mark));
    drawing.push_back(V::Disc(0.5f, 0.82f, 0.07f, mark));
    drawing.push_back(V::Disc(0.5f, 0.24f, 0.07f, mark));
    return drawing;
}

Drawing Close() {
    const Color cross = Color::Rgb(255, 255, 255);
    return {V::Disc(0.5f, 0.5f, 0.47f, Color::Rgb(230, 80, 80)), V::Line({0.3f, 0.3f}, {0.7f, 0.7f}, 0.13f, cross),
            V::Line({0.3f, 0.7f}, {0.7f, 0.3f}, 0.13f, cross)};
}

// The arrow is two strokes meeting at (0.64, 0.5), with a disc of half their width closing the
// corner, as in Chevron.
Drawing GoButton() {
    const Color arrow = Color::Rgb(24, 30, 60);
    return {V::Disc(0.5f, 0.5f, 0.48f, Color::Rgb(255, 255, 255)), V::Line({0.40f, 0.26f}, {0.64f, 0.5f}, 0.13f, arrow),
            V::Line({0.64f, 0.5f}, {0.40f, 0.74f}, 0.13f, arrow), V::Disc(0.64f, 0.5f, 0.065f, arrow)};
}

// The corners look circular on a rectangle about 4.2 times as wide as high, where 0.12 of the
// width equals half the height. The rim shows as a lip along the lowest 0.08.
Drawing ButtonFace(bool ready) {
    const Color rim = ready ? Color::Rgb(200, 100, 10) : Color::Rgb(70, 74, 90);
    const Color body = ready ? Color::Rgb(255, 170, 40) : Color::Rgb(110, 114, 132);
    return {{V::RoundedBox(0.0f, 0.0f, 1.0f, 1.0f, 0.12f, 0.5f), rim}, {V::RoundedBox(0.0f, 0.08f, 1.0f, 1.0f, 0.12f, 0.46f), body}};
}

}  // namespace

void RegisterAll() {
    V::Register(COIN, Coin());
    V::Register(GEM, Gem());
    // Rich text's inline money and gem signs ("<sprite index=0>", "<sprite index=4>").
    V::Register(V::InlineSpriteId(0), Coin());
    V::Register(V::InlineSpriteId(4), Gem());
    V::Register(ASTRONAUT, Astronaut(false));
    V::Register(ASTRONAUT_GREY, Astronaut(true));
    V::Register(ROCKET, Rocket());
    V::Register(FLASK, Flask());
    V::Register(BOLT, Bolt());
    V::Register(TURRET, Turret());
    V::Register(SHOP, Shop());
    V::Register(TROPHY, Trophy());
    V::Register(GEAR, Gear());
    V::Register(PLANET, Planet());
    V::Register(HOUSE, House());
    V::Register(TRUCK, Truck());
    V::Register(CHEVRON_DOWN, Chevron(true));
    V::Register(CHEVRON_UP, Chevron(false));
    V::Register(BADGE, Badge());
    V::Register(VIDEO, Video());
    V::Register(QUESTION_MARK, QuestionMark());
    V::Register(EXCLAMATION_MARK, ExclamationMark());
    V::Register(CLOSE, Close());
    V::Register(GO_BUTTON, GoButton());
    V::Register(BUTTON_READY, ButtonFace(true));
    V::Register(BUTTON_GREYED, ButtonFace(false));
    V::Register(DEPLOY_SMALL, DeploySmall(false, false));
    V::Register(DEPLOY_SMALL_GREY, DeploySmall(true, false));
    V::Register(DEPLOY_LEFT, DeployCap(false));
    V::Register(DEPLOY_LEFT_GREY, DeployCap(true));
    V::Register(DEPLOY_CENTER, DeployCenter(false));
    V::Register(DEPLOY_CENTER_GREY, DeployCenter(true));
    // The cap is symmetric from left to right, so both ends use the same drawing under separate
    // ids.
    V::Register(DEPLOY_RIGHT, DeployCap(false));
    V::Register(DEPLOY_RIGHT_GREY, DeployCap(true));
    V::Register(DEPLOY_STRIPES, Stripes(false));
    V::Register(DEPLOY_STRIPES_GREY, Stripes(true));
    V::Register(AUTO_SMALL, DeploySmall(false, true));
    // The automatic flag has no effect once grey is set, so this equals the picture of
    // DEPLOY_SMALL_GREY.
    V::Register(AUTO_SMALL_GREY, DeploySmall(true, true));
    V::Register(AUTO_BODY, AutoBody(false));
    V::Register(AUTO_BODY_GREY, AutoBody(true));
    V::Register(AUTO_ICON, AutoIcon(false));
    V::Register(AUTO_ICON_GREY, AutoIcon(true));
}

}  // namespace Ondara::HudIcons
