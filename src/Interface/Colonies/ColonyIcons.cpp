/*
 * Draws the colony pictures and the buy button faces as vector shapes and registers them under
 * names. Each picture is a list of coloured outlines in a unit square, with y pointing up and
 * later shapes covering earlier ones. For each level, Colony adds shapes through Builder, whose
 * constructor has already laid the round backing. FitInside then enlarges the building to a common
 * size and slips the ground in behind it. Shape 0 must therefore remain the backing, and the order
 * of the calls within a level decides what stands in front.
 */
#include "Interface/Colonies/ColonyIcons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Engine/UI/VectorSprites.h"

namespace Ondara::ColonyIcons {

namespace {

using Engine::Color;
using Engine::Vector2;
using V = Engine::VectorSprites;
using Shape = V::Shape;
using Drawing = V::Drawing;

const Color BACKING = Color::FromBytes(40, 52, 96);
const Color GROUND = Color::FromBytes(214, 142, 92);
const Color GROUND_SHADE = Color::FromBytes(176, 110, 70);
const Color WALL = Color::FromBytes(236, 240, 250);
const Color WALL_SHADE = Color::FromBytes(190, 200, 225);
const Color WINDOW = Color::FromBytes(110, 190, 255);
const Color LIT = Color::FromBytes(255, 220, 120);
const Color DARK = Color::FromBytes(52, 58, 84);
const Color GLASS = Color::FromBytes(150, 220, 255);
const Color GLASS_SHINE = Color::FromBytes(220, 245, 255);
const Color ORANGE = Color::FromBytes(255, 140, 90);
const Color AMBER = Color::FromBytes(255, 176, 48);
const Color GREEN = Color::FromBytes(110, 200, 140);
const Color VIOLET = Color::FromBytes(160, 112, 240);
const Color BLUE = Color::FromBytes(80, 150, 255);
const Color RED = Color::FromBytes(230, 84, 72);
const Color STEEL = Color::FromBytes(150, 160, 186);

// The ground line the buildings stand on.
constexpr float FLOOR = 0.26f;

class Builder {
public:
    Drawing drawing;

    Builder() {
        // The backing has to be the first shape: FitInside skips index 0 and inserts the ground
        // right behind it.
        drawing.push_back({V::Ellipse(0.5f, 0.5f, 0.5f, 0.5f, 40), BACKING});
    }

    void Box(float x0, float y0, float x1, float y1, Color color) {
        // The corners run round the outline from the lower left; swapping two would make the edges
        // cross.
        drawing.push_back({{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, color});
    }
    void Round(float x0, float y0, float x1, float y1, float r, Color color) {
        drawing.push_back({V::RoundedBox(x0, y0, x1, y1, r, r), color});
    }
    void Triangle(Vector2 a, Vector2 b, Vector2 c, Color color) { drawing.push_back({{a, b, c}, color}); }
    void Disc(float cx, float cy, float r, Color color) { drawing.push_back({V::Ellipse(cx, cy, r, r), color}); }

    // The upper half of an ellipse standing on y0 (a convex outline).
    void Dome(float cx, float y0, float rx, float ry, Color color) {
        std::vector<Vector2> points;
        constexpr int SEGMENTS = 18;
        // The points run from the right end over the top to the left end, 19 in all, with the top
        // at i = 9. The edge that closes the outline is the flat base.
        for (int i = 0; i <= SEGMENTS; ++i) {
            const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / SEGMENTS;
            points.push_back({cx + rx * std::cos(angle), y0 + ry * std::sin(angle)});
        }
        drawing.push_back({std::move(points), color});
    }
    void GlassDome(float cx, float y0, float rx, float ry) {
        Dome(cx, y0, rx, ry, GLASS);
        // The shine is a small dome up and to the left, in proportion to the big one: for rx 0.24
        // and ry 0.26 on a base of 0.26, it is centred 0.072 to the left and stands at 0.351.
        Dome(cx - rx * 0.3f, y0 + ry * 0.35f, rx * 0.22f, ry * 0.35f, GLASS_SHINE);
    }

    // A block with a row of windows every `step` up, lit on every other floor.
    void Block(float x0, float x1, float height, Color wall, float step = 0.08f) {
        Box(x0, FLOOR, x1, FLOOR + height, wall);
        // The right quarter is painted over in the shade colour, so the light seems to come from
        // the left.
        Box(x1 - (x1 - x0) * 0.25f, FLOOR, x1, FLOOR + height, WALL_SHADE);
        // Windows are 18% of the block's width but at most 0.035: a block 0.12 wide gets 0.0216,
        // one 0.32 wide gets 0.035.
        const float w = std::min(0.035f, (x1 - x0) * 0.18f);
        int floor = 0;
        // Stops when a window would come within 0.02 of the roof. For height 0.24 and step 0.08
        // the rows start at 0.316 and 0.396; the next, at 0.476, would end at 0.511, past the
        // limit of 0.48. The step must be above zero or the loop would not end.
        for (float y = FLOOR + step * 0.7f; y + w < FLOOR + height - 0.02f; y += step, ++floor) {
            // The two columns alternate in opposite turns, so each floor has one lit window.
            Box(x0 + (x1 - x0) * 0.18f, y, x0 + (x1 - x0) * 0.18f + w, y + w, floor % 2 == 0 ? WINDOW : LIT);
            Box(x0 + (x1 - x0) * 0.52f, y, x0 + (x1 - x0) * 0.52f + w, y + w, floor % 2 == 0 ? LIT : WINDOW);
        }
    }
    void House(float x0, float x1, float height, Color roof) {
        // The roof overhangs by 0.03 on each side and rises by 45% of the width, so a house 0.36
        // wide gets a roof 0.162 high. Door and window have fixed widths and touch once the house
        // is narrower than 0.19.
        const float mid = (x0 + x1) / 2;
        Box(x0, FLOOR, x1, FLOOR + height, WALL);
        Triangle({x0 - 0.03f, FLOOR + height}, {x1 + 0.03f, FLOOR + height}, {mid, FLOOR + height + (x1 - x0) * 0.45f}, roof);
        Box(mid - 0.03f, FLOOR, mid + 0.03f, FLOOR + height * 0.55f, DARK);
        Box(x0 + 0.025f, FLOOR + height * 0.45f, x0 + 0.065f, FLOOR + height * 0.75f, WINDOW);
    }
    void Antenna(float x, float base, float height) {
        Box(x - 0.008f, base, x + 0.008f, base + height, STEEL);
        // The lamp is centred on the tip, so it reaches 0.022 above the given height, which counts
        // when the picture is fitted.
        Disc(x, base + height, 0.022f, RED);
    }
    void Spire(float cx, float base, float halfWidth, float height, Color color) {
        Triangle({cx - halfWidth, base}, {cx + halfWidth, base}, {cx, base + height}, color);
    }
    // A four-pointed sparkle.
    void Sparkle(float cx, float cy, float r, Color color) {
        // Two thin crossed diamonds, each of them convex, which a star drawn as a single outline
        // would not be.
        drawing.push_back({{{cx, cy - r}, {cx + r * 0.28f, cy}, {cx, cy + r}, {cx - r * 0.28f, cy}}, color});
        drawing.push_back({{{cx - r, cy}, {cx, cy - r * 0.28f}, {cx + r, cy}, {cx, cy + r * 0.28f}}, color});
    }
};

void FitInside(Drawing& drawing);

// Levels outside 1 to 19 fall to the default picture, so a level without a case of its own still
// gets a complete drawing.
Drawing Colony(int level) {
    Builder b;
    switch (level) {
        case 1:  // tent
            b.Triangle({0.28f, FLOOR}, {0.72f, FLOOR}, {0.5f, 0.58f}, ORANGE);
            // Covers the right half of the tent in a darker tone, sharing its tip and right
            // corner.
            b.Triangle({0.5f, FLOOR}, {0.72f, FLOOR}, {0.5f, 0.58f}, Color::FromBytes(220, 110, 70));
            b.Triangle({0.44f, FLOOR}, {0.56f, FLOOR}, {0.5f, 0.42f}, DARK);
            break;
        case 2:  // cabin
            b.House(0.32f, 0.68f, 0.2f, Color::FromBytes(170, 110, 70));
            break;
        case 3:  // dome
            b.GlassDome(0.5f, FLOOR, 0.24f, 0.26f);
            b.Box(0.46f, FLOOR, 0.54f, FLOOR + 0.09f, DARK);
            break;
        case 4:  // bunker
            b.Round(0.22f, FLOOR - 0.01f, 0.78f, FLOOR + 0.16f, 0.05f, STEEL);
            b.Box(0.22f, FLOOR + 0.11f, 0.78f, FLOOR + 0.14f, Color::FromBytes(120, 128, 150));
            b.Box(0.44f, FLOOR, 0.56f, FLOOR + 0.09f, DARK);
            break;
        case 5:  // lodge
            b.House(0.22f, 0.78f, 0.2f, GREEN);
            b.Box(0.62f, FLOOR + 0.08f, 0.7f, FLOOR + 0.15f, WINDOW);
            break;
        case 6:  // outpost
            b.Block(0.3f, 0.62f, 0.24f, WALL);
            b.Antenna(0.7f, FLOOR, 0.36f);
            b.Box(0.28f, FLOOR + 0.24f, 0.64f, FLOOR + 0.27f, AMBER);
            break;
        case 7:  // habitat: two domes and a tube
            // The tube comes first so that the domes hide its ends; at ground level only the
            // stretch from 0.48 to 0.52 stays open.
            b.Box(0.34f, FLOOR, 0.66f, FLOOR + 0.06f, WALL_SHADE);
            b.GlassDome(0.33f, FLOOR, 0.15f, 0.18f);
            b.GlassDome(0.67f, FLOOR, 0.15f, 0.18f);
            break;
        case 8:  // barracks
            b.Block(0.16f, 0.84f, 0.18f, WALL, 0.07f);
            b.Box(0.14f, FLOOR + 0.18f, 0.86f, FLOOR + 0.22f, RED);
            break;
        case 9:  // station: dome and tower
            b.Block(0.56f, 0.72f, 0.38f, WALL);
            b.GlassDome(0.38f, FLOOR, 0.18f, 0.2f);
            b.Antenna(0.64f, FLOOR + 0.38f, 0.1f);
            break;
        case 10:  // village
            b.House(0.16f, 0.36f, 0.13f, ORANGE);
            b.House(0.64f, 0.84f, 0.13f, GREEN);
            // The middle house is drawn last because its roof, from 0.37 to 0.63, overlaps the
            // inner eaves of its neighbours and should stand in front.
            b.House(0.4f, 0.6f, 0.18f, BLUE);
            break;
        case 11:  // tower
            b.Block(0.4f, 0.6f, 0.5f, WALL);
            b.Box(0.38f, FLOOR + 0.5f, 0.62f, FLOOR + 0.54f, VIOLET);
            b.Antenna(0.5f, FLOOR + 0.54f, 0.08f);
            break;
        case 12:  // citadel: walls and towers with battlements
            b.Box(0.24f, FLOOR, 0.76f, FLOOR + 0.16f, STEEL);
            // Left edges of two towers 0.12 wide, mirrored about the centre: 0.2 to 0.32 and 0.68
            // to 0.8. Each carries two battlements of 0.035 with a gap of 0.05.
            for (const float x : {0.2f, 0.68f}) {
                b.Box(x, FLOOR, x + 0.12f, FLOOR + 0.32f, WALL);
                b.Box(x, FLOOR + 0.32f, x + 0.035f, FLOOR + 0.36f, WALL);
                b.Box(x + 0.085f, FLOOR + 0.32f, x + 0.12f, FLOOR + 0.36f, WALL);
            }
            b.Spire(0.5f, FLOOR + 0.16f, 0.1f, 0.26f, RED);
            b.Round(0.45f, FLOOR, 0.55f, FLOOR + 0.11f, 0.04f, DARK);
            break;
        case 13:  // arcology: terraced pyramid
            b.Box(0.2f, FLOOR, 0.8f, FLOOR + 0.1f, WALL_SHADE);
            b.Box(0.28f, FLOOR + 0.1f, 0.72f, FLOOR + 0.2f, WALL);
            b.Box(0.36f, FLOOR + 0.2f, 0.64f, FLOOR + 0.3f, WALL_SHADE);
            b.Box(0.44f, FLOOR + 0.3f, 0.56f, FLOOR + 0.4f, WALL);
            // Green strips along the top edge of the lower three terraces. The factor 0.8 follows
            // the steps: at 0.1 above the floor the strip runs from 0.28 to 0.72, just as wide as
            // the terrace above it.
            for (const float y : {FLOOR + 0.1f, FLOOR + 0.2f, FLOOR + 0.3f}) b.Box(0.2f + (y - FLOOR) * 0.8f, y - 0.02f, 0.8f - (y - FLOOR) * 0.8f, y, GREEN);
            break;
        case 14:  // spire
            b.Block(0.42f, 0.58f, 0.22f, WALL);
            b.Spire(0.5f, FLOOR + 0.22f, 0.1f, 0.4f, VIOLET);
            // A narrow, lighter spire with the same base line and tip serves as a highlight on the
            // broad one.
            b.Spire(0.5f, FLOOR + 0.22f, 0.035f, 0.4f, Color::FromBytes(200, 170, 255));
            b.Block(0.26f, 0.38f, 0.14f, WALL_SHADE);
            b.Block(0.62f, 0.74f, 0.14f, WALL_SHADE);
            break;
        case 15:  // harbour: a landing pad and a small rocket beside the docks
            b.Block(0.18f, 0.42f, 0.26f, WALL);
            // Pushed directly, because Disc makes only circles and the pad is a flat ellipse.
            b.drawing.push_back({V::Ellipse(0.66f, FLOOR + 0.02f, 0.16f, 0.04f), STEEL});
            b.Round(0.62f, FLOOR + 0.04f, 0.7f, FLOOR + 0.3f, 0.03f, WALL);
            b.Spire(0.66f, FLOOR + 0.3f, 0.04f, 0.1f, RED);
            b.Triangle({0.58f, FLOOR + 0.04f}, {0.62f, FLOOR + 0.04f}, {0.62f, FLOOR + 0.12f}, RED);
            b.Triangle({0.7f, FLOOR + 0.04f}, {0.74f, FLOOR + 0.04f}, {0.7f, FLOOR + 0.12f}, RED);
            break;
        case 16:  // metropolis
            b.Block(0.16f, 0.32f, 0.28f, WALL_SHADE);
            b.Block(0.68f, 0.84f, 0.32f, WALL_SHADE);
            b.Block(0.3f, 0.48f, 0.44f, WALL);
            b.Block(0.5f, 0.68f, 0.52f, WALL);
            b.Antenna(0.59f, FLOOR + 0.52f, 0.08f);
            break;
        case 17:  // crater city: domes in a crater bowl
            // The wide rim and the darker hollow go in before the buildings, which would otherwise
            // disappear behind them.
            b.drawing.push_back({V::Ellipse(0.5f, FLOOR + 0.02f, 0.36f, 0.1f), Color::FromBytes(150, 92, 60)});
            b.drawing.push_back({V::Ellipse(0.5f, FLOOR + 0.03f, 0.3f, 0.07f), Color::FromBytes(120, 74, 50)});
            b.GlassDome(0.36f, FLOOR + 0.02f, 0.1f, 0.14f);
            b.GlassDome(0.62f, FLOOR + 0.02f, 0.13f, 0.2f);
            b.Block(0.46f, 0.52f, 0.3f, WALL);
            break;
        case 18:  // sky dome over towers
            b.Block(0.3f, 0.42f, 0.28f, WALL);
            b.Block(0.46f, 0.58f, 0.38f, WALL);
            b.Block(0.62f, 0.72f, 0.24f, WALL);
            // Drawn after the towers and partly transparent, so that they show through the glass.
            b.Dome(0.5f, FLOOR, 0.32f, 0.46f, Color(GLASS.r, GLASS.g, GLASS.b, 0.45f));
            b.Dome(0.36f, FLOOR + 0.2f, 0.05f, 0.14f, Color(1, 1, 1, 0.5f));
            break;
        case 19:  // star haven
            b.Block(0.26f, 0.4f, 0.26f, WALL_SHADE);
            b.Block(0.6f, 0.74f, 0.26f, WALL_SHADE);
            b.Block(0.42f, 0.58f, 0.42f, WALL);
            // Its lowest point, 0.43 above the floor, floats just over the middle tower, which is
            // 0.42 high.
            b.Sparkle(0.5f, FLOOR + 0.55f, 0.12f, LIT);
            b.Sparkle(0.27f, FLOOR + 0.45f, 0.05f, GLASS_SHINE);
            break;
        default:  // megacity: a dense skyline around one tall tower
            b.Block(0.14f, 0.26f, 0.3f, WALL_SHADE);
            b.Block(0.74f, 0.86f, 0.34f, WALL_SHADE);
            b.Block(0.26f, 0.4f, 0.42f, WALL);
            b.Block(0.6f, 0.74f, 0.46f, WALL);
            b.Block(0.42f, 0.58f, 0.56f, Color::FromBytes(255, 236, 190));
            b.Spire(0.5f, FLOOR + 0.56f, 0.06f, 0.1f, AMBER);
            b.Sparkle(0.8f, 0.82f, 0.06f, LIT);
            break;
    }
    FitInside(b.drawing);
    // The drawing is a member of b, which a plain return would copy; the move hands over its
    // shapes.
    return std::move(b.drawing);
}

// Grows the building (all but the backing) to fill the backing's middle,
// keeping its shape, and lays its ground under it.
void FitInside(Drawing& drawing) {
    // The bounds start inside out, so the first point inside the unit square already sets them.
    float x0 = 1, y0 = 1, x1 = 0, y1 = 0;
    for (std::size_t i = 1; i < drawing.size(); ++i) {
        for (const Vector2& p : drawing[i].points) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    }
    constexpr float WIDTH = 0.62f;
    constexpr float HEIGHT = 0.56f;
    constexpr float BASE = 0.26f;
    // The smaller ratio wins, so the shape is neither distorted nor too large. The tent measures
    // 0.44 by 0.32, giving 1.409 and 1.75; it grows by 1.409 to 0.62 by 0.45. A drawing needs some
    // width and height here, or this divides by zero.
    const float scale = std::min(WIDTH / (x1 - x0), HEIGHT / (y1 - y0));
    const float cx = (x0 + x1) / 2;
    for (std::size_t i = 1; i < drawing.size(); ++i) {
        // Centred sideways by its bounds but anchored vertically at the floor line, not at its
        // lowest point, so parts that dip below the floor, such as the crater bowl, still do.
        for (Vector2& p : drawing[i].points) p = {0.5f + (p.x - cx) * scale, BASE + (p.y - FLOOR) * scale};
    }
    // The ground reaches 0.08 beyond the building on each side: 0.31 + 0.08 = 0.39 for the tent.
    const float halfWidth = std::min(0.42f, (x1 - x0) * scale / 2 + 0.08f);
    const Shape shade{V::Ellipse(0.5f, BASE - 0.025f, halfWidth + 0.02f, 0.085f), GROUND_SHADE};
    const Shape ground{V::Ellipse(0.5f, BASE, halfWidth, 0.065f), GROUND};
    // Added after the scaling, so the ground keeps its own size, and placed between backing and
    // building, with the shade under the lighter ground.
    drawing.insert(drawing.begin() + 1, {shade, ground});
}

// A button face filling its rectangle, corners of about a third of its height.
Drawing ButtonFace(Color face, Color rim) {
    // The face leaves the lowest 6% of the rim uncovered, which gives the button a visible
    // thickness. The radii are fractions of width and height, so corners look round on a button
    // about 2.15 times as wide as high.
    return {{V::RoundedBox(0, 0, 1, 1, 0.13f, 0.28f), rim}, {V::RoundedBox(0, 0.06f, 1, 1, 0.13f, 0.27f), face}};
}

}  // namespace

void RegisterAll() {
    // Levels count from 1, so the names run from "colonies/colony1" up to TYPE_PICTURES; raising
    // that number needs a new case in Colony, or the added levels share the default picture.
    for (int level = 1; level <= TYPE_PICTURES; ++level) {
        V::Register("colonies/colony" + std::to_string(level), Colony(level));
    }
    V::Register(BUY, ButtonFace(Color::FromBytes(60, 190, 110), Color::FromBytes(36, 140, 76)));
    V::Register(BUY_LOCKED, ButtonFace(Color::FromBytes(96, 100, 118), Color::FromBytes(70, 74, 90)));
}

}  // namespace Ondara::ColonyIcons
