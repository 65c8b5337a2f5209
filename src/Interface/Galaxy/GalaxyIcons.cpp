/*
 * Draws the galaxy map's pictures as coloured polygons in a unit square with y upwards, later
 * shapes over earlier ones. Small helpers make circles, quads and rings, and the functions after
 * them put these together into one drawing each. Many drawings are plain white with some alpha, so
 * that the image showing them sets the colour. RegisterAll files all of them by name and adds a
 * crystal for the minerals in the planet catalogue, coloured from the planet's look.
 */
#include "Interface/Galaxy/GalaxyIcons.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Economy/Planets/PlanetDataController.h"
#include "Engine/UI/VectorSprites.h"
#include "Interface/Galaxy/PlanetModels.h"

namespace Ondara::GalaxyIcons {

namespace {

using Engine::Color;
using Engine::Vector2;
using Shape = Engine::VectorSprites::Shape;
using Drawing = Engine::VectorSprites::Drawing;
using V = Engine::VectorSprites;

Color White(float alpha) { return {1, 1, 1, alpha}; }
Color Of(Engine::Color32 c, float alpha = 1) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha}; }

// A polygon, not a true circle: small or faint shapes get by with 10 to 14 segments, large ones
// need more to look round.
Shape Circle(float cx, float cy, float r, Color color, int segments = 28) { return {V::Ellipse(cx, cy, r, r, segments), color}; }
// The corners must go round the outline in order; swapping two neighbours would make the sides
// cross.
Shape Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color) { return {{a, b, c, d}, color}; }

// A ring between radii inner and outer, as quads round the circle.
void Ring(Drawing& drawing, float inner, float outer, Color color, int segments = 40) {
    for (int i = 0; i < segments; ++i) {
        // Each quad ends at the angle where the next begins, and the last one ends at a full turn,
        // so the band closes. With 48 segments a quad covers 7.5 degrees.
        const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / static_cast<float>(segments);
        auto at = [](float r, float a) { return Vector2{0.5f + r * std::cos(a), 0.5f + r * std::sin(a)}; };
        drawing.push_back(Quad(at(inner, a0), at(outer, a0), at(outer, a1), at(inner, a1), color));
    }
}

Drawing Star() {
    // Two thin diamonds, one upright and one lying, cross in the middle, and a small disc covers
    // the crossing.
    return {Quad({0.5f, 0.0f}, {0.58f, 0.5f}, {0.5f, 1.0f}, {0.42f, 0.5f}, White(0.9f)),
            Quad({0.0f, 0.5f}, {0.5f, 0.42f}, {1.0f, 0.5f}, {0.5f, 0.58f}, White(0.9f)), Circle(0.5f, 0.5f, 0.16f, White(1), 12)};
}

Drawing Halo() {
    Drawing drawing;
    // Six faint discs with radii from 0.5 down to 0.25 lie on top of each other. The edge has one
    // layer at 0.07, the middle all six, about 0.35 when blended, which gives a soft fall-off
    // without a texture.
    for (int i = 0; i < 6; ++i) drawing.push_back(Circle(0.5f, 0.5f, 0.5f - 0.05f * static_cast<float>(i), White(0.07f), 40));
    return drawing;
}

Drawing Nebula() {
    Drawing drawing;
    const float blobs[][4] = {{0.5f, 0.5f, 0.42f, 0.30f}, {0.35f, 0.58f, 0.3f, 0.22f}, {0.64f, 0.42f, 0.3f, 0.24f},
                              {0.5f, 0.5f, 0.26f, 0.18f}, {0.42f, 0.47f, 0.16f, 0.12f}};
    // Each row holds centre x, centre y, radius x and radius y. The blobs overlap around the
    // middle, so the cloud is densest there.
    for (const auto& blob : blobs) drawing.push_back({V::Ellipse(blob[0], blob[1], blob[2], blob[3], 36), White(0.09f)});
    return drawing;
}

// A bright head at the left (it flies left), a tail thinning away to the right.
Drawing ShootingStar() {
    Drawing drawing;
    constexpr int PARTS = 8;
    for (int i = 0; i < PARTS; ++i) {
        const float x0 = 0.04f + 0.96f * static_cast<float>(i) / PARTS, x1 = 0.04f + 0.96f * static_cast<float>(i + 1) / PARTS;
        // h1 of one part equals h0 of the next, so the outline tapers without steps, from 0.32 to
        // 0 at the right end. The alpha does go in steps, from 0.85 down to about 0.11.
        const float h0 = 0.32f * (1 - static_cast<float>(i) / PARTS), h1 = 0.32f * (1 - static_cast<float>(i + 1) / PARTS);
        drawing.push_back(Quad({x0, 0.5f - h0}, {x1, 0.5f - h1}, {x1, 0.5f + h1}, {x0, 0.5f + h0},
                               White(0.85f * (1 - static_cast<float>(i) / PARTS))));
    }
    drawing.push_back(Circle(0.05f, 0.5f, 0.05f, White(1), 12));
    return drawing;
}

// Dashes along the road's length (x), solid or sparse.
Drawing Road(int dashes, float fill, float thickness, float alpha) {
    Drawing drawing;
    for (int i = 0; i < dashes; ++i) {
        // fill is the share of each dash's slot that is painted. Nine dashes with 0.62 have slots
        // of 0.111 and dashes of 0.069, and the rest of the slot is the gap.
        const float x0 = static_cast<float>(i) / static_cast<float>(dashes), x1 = x0 + fill / static_cast<float>(dashes);
        drawing.push_back(Quad({x0, 0.5f - thickness / 2}, {x1, 0.5f - thickness / 2}, {x1, 0.5f + thickness / 2},
                               {x0, 0.5f + thickness / 2}, White(alpha)));
    }
    return drawing;
}

Drawing Tick() {
    const Color mark{1, 1, 1, 1};
    return {Circle(0.5f, 0.5f, 0.48f, Color::FromBytes(40, 170, 90)), Circle(0.5f, 0.5f, 0.42f, Color::FromBytes(70, 210, 120)),
            V::Line({0.27f, 0.52f}, {0.44f, 0.34f}, 0.12f, mark), V::Line({0.40f, 0.34f}, {0.75f, 0.68f}, 0.12f, mark)};
}

Drawing NodeRing() {
    Drawing drawing;
    // The two bands meet at 0.44: a strong outer ring with a faint one inside it. The middle stays
    // empty, so a planet shows through.
    Ring(drawing, 0.44f, 0.5f, White(0.95f), 48);
    Ring(drawing, 0.38f, 0.44f, White(0.25f), 48);
    return drawing;
}

Drawing PassButton(Color body, Color light, Color edge) {
    // The body starts 0.06 above the bottom, which leaves the edge colour visible there as a lip.
    // The light strip covers the upper part and is passed with a low alpha, so the body's colour
    // shows through it.
    return {{V::RoundedBox(0, 0, 1, 1, 0.12f, 0.4f), edge}, {V::RoundedBox(0.01f, 0.06f, 0.99f, 1, 0.12f, 0.4f), body},
            {V::RoundedBox(0.04f, 0.55f, 0.96f, 0.92f, 0.1f, 0.3f), light}};
}

Drawing Coin(Color rim, Color face, Color mark) {
    // The face sits 0.02 above the rim's centre, so the rim is 0.09 thick below and 0.05 above,
    // which gives the coin some depth.
    return {Circle(0.5f, 0.5f, 0.47f, rim), Circle(0.5f, 0.52f, 0.40f, face), V::Line({0.5f, 0.30f}, {0.5f, 0.74f}, 0.12f, mark),
            V::Line({0.36f, 0.52f}, {0.64f, 0.52f}, 0.12f, mark)};
}

Drawing Back() {
    // The two strokes meet at (0.36, 0.5), left of the middle, so the arrow points left.
    return {Circle(0.5f, 0.5f, 0.48f, White(0.16f)), V::Line({0.62f, 0.78f}, {0.36f, 0.5f}, 0.11f, White(1)),
            V::Line({0.36f, 0.5f}, {0.62f, 0.22f}, 0.11f, White(1))};
}

Drawing Info() {
    return {Circle(0.5f, 0.5f, 0.48f, Color::FromBytes(90, 160, 255)), Circle(0.5f, 0.74f, 0.07f, White(1), 14),
            Quad({0.43f, 0.2f}, {0.57f, 0.2f}, {0.57f, 0.6f}, {0.43f, 0.6f}, White(1))};
}

Drawing Cross() {
    return {Circle(0.5f, 0.5f, 0.48f, White(0.14f)), V::Line({0.3f, 0.3f}, {0.7f, 0.7f}, 0.11f, White(1)),
            V::Line({0.3f, 0.7f}, {0.7f, 0.3f}, 0.11f, White(1))};
}

// Alpha rising upwards in steps: the veil's soft lower edge.
Drawing VeilEdge() {
    Drawing drawing;
    constexpr int STEPS = 12;
    for (int i = 0; i < STEPS; ++i) {
        const float y0 = static_cast<float>(i) / STEPS, y1 = static_cast<float>(i + 1) / STEPS;
        // Alpha goes from 1/13 at the bottom to 12/13 at the top. Neither 0 nor 1 is used, so the
        // steps to the empty space below and to a solid veil above are as small as those between
        // the bands.
        drawing.push_back(Quad({0, y0}, {1, y0}, {1, y1}, {0, y1}, White(static_cast<float>(i + 1) / (STEPS + 1))));
    }
    return drawing;
}

// A cluster of three faceted crystals in the planet's colours.
Drawing Crystal(const PlanetModels::PlanetLook& look) {
    const Color dark = Of(look.base), light = Of(look.second), shine = Of(look.accent);
    // Returns two shapes: a six-sided outline in the side colour, then its right half in the face
    // colour over it, which makes the edge down the middle.
    auto gem = [](float cx, float bottom, float top, float halfWidth, Color side, Color face) {
        return Drawing{{{{cx - halfWidth, bottom + 0.08f}, {cx, bottom}, {cx + halfWidth, bottom + 0.08f}, {cx + halfWidth, top - 0.12f},
                         {cx, top}, {cx - halfWidth, top - 0.12f}},
                        side},
                       {{{cx, bottom}, {cx + halfWidth, bottom + 0.08f}, {cx + halfWidth, top - 0.12f}, {cx, top}}, face}};
    };
    Drawing drawing;
    // The middle crystal comes last and in the lighter pair of colours, so it stands in front. It
    // spans 0.34 to 0.66 and overlaps each neighbour by 0.06.
    for (const Drawing& part : {gem(0.28f, 0.1f, 0.62f, 0.12f, dark, light), gem(0.72f, 0.1f, 0.66f, 0.12f, dark, light),
                                gem(0.5f, 0.06f, 0.94f, 0.16f, light, shine)}) {
        drawing.insert(drawing.end(), part.begin(), part.end());
    }
    return drawing;
}

}  // namespace

// Active and disabled variants below use the same shapes with other colours, so swapping them
// moves nothing on screen.
void RegisterAll() {
    V::Register(STAR, Star());
    V::Register(DOT, {Circle(0.5f, 0.5f, 0.5f, White(1), 10)});
    V::Register(HALO, Halo());
    V::Register(NEBULA, Nebula());
    V::Register(SHOOTING_STAR, ShootingStar());
    V::Register(ROAD_COMPLETED, Road(9, 0.62f, 0.9f, 1));
    // More, shorter, thinner and half-transparent dashes set the road still under way apart from
    // the completed one.
    V::Register(ROAD_ON_THE_WAY, Road(14, 0.4f, 0.55f, 0.55f));
    V::Register(TICK, Tick());
    V::Register(NODE_RING, NodeRing());
    V::Register(PASS_ACTIVE, PassButton(Color::FromBytes(255, 160, 36), Color(1, 1, 1, 0.18f), Color::FromBytes(196, 104, 18)));
    V::Register(PASS_DISABLED, PassButton(Color::FromBytes(86, 92, 120), Color(1, 1, 1, 0.08f), Color::FromBytes(54, 58, 80)));
    V::Register(MONEY_ACTIVE, Coin(Color::FromBytes(196, 128, 20), Color::FromBytes(255, 214, 80), Color::FromBytes(214, 150, 30)));
    V::Register(MONEY_DISABLED, Coin(Color::FromBytes(70, 74, 96), Color::FromBytes(130, 136, 160), Color::FromBytes(96, 100, 124)));
    V::Register(BACK, Back());
    V::Register(INFO, Info());
    V::Register(CROSS, Cross());
    V::Register(VEIL_EDGE, VeilEdge());
    // The catalogue must exist by the time this runs; without it the icons above are registered
    // but no mineral gets a crystal.
    if (const Planets::PlanetDataController* catalogue = Planets::PlanetDataController::Instance) {
        for (std::size_t i = 0; i < catalogue->planets.size(); ++i) {
            const std::string& sprite = catalogue->planets[i].mineralSprite;
            // The position in the catalogue is the planet index, the same number
            // PlanetModelTemplate passes to LookOf, so a crystal matches its planet's colours.
            // Planets without a sprite name are passed over.
            if (!sprite.empty()) V::Register(sprite, Crystal(PlanetModels::LookOf(static_cast<int>(i))));
        }
    }
}

}  // namespace Ondara::GalaxyIcons
