/*
 * Builds small flat pictures out of coloured polygons on a unit square. Each motif lists its
 * shapes in its own 0 to 1 coordinates, and the helpers for boxes, ellipses, strokes and arcs all
 * end in Poly, which moves the points into the caller's frame and appends one shape to the
 * drawing. The drawing is the only state, and it grows with each call, so several motifs on one
 * Painter make up one picture. The motifs count on later shapes covering earlier ones, so the
 * order of calls inside a motif, and between motifs, is part of the picture.
 */
#include "Interface/Research/ResearchIconPainter.h"

#include <cmath>
#include <numbers>

namespace Ondara::ResearchIconPainter {

namespace {

using Engine::Color;
using Engine::Vector2;
using V = Engine::VectorSprites;

const Color WHITE = Color::white();
const Color SUIT_SHADE = Color::FromBytes(190, 200, 225);
const Color DARK = Color::FromBytes(44, 50, 78);
// Not only for the astronaut: the flame, the sun's rays and the meteor's tail take this colour
// too, so a change here shows in all four.
const Color VISOR = Color::FromBytes(255, 170, 40);
const Color GOLD = Color::FromBytes(255, 206, 64);
const Color GOLD_DARK = Color::FromBytes(196, 128, 20);
const Color STEEL = Color::FromBytes(160, 168, 196);
const Color WOOD = Color::FromBytes(176, 112, 60);
const Color GLASS = Color::FromBytes(150, 220, 255);
const Color VIOLET = Color::FromBytes(160, 112, 240);
const Color RED = Color::FromBytes(230, 84, 72);
const Color GREEN = Color::FromBytes(110, 210, 110);

// One size serves both axes, so circles stay round in any frame. In the frame {0.62, 0, 0.36} the
// point (0.5, 0.94) lands at (0.8, 0.3384).
Vector2 Map(Frame f, Vector2 p) { return {f.x + p.x * f.size, f.y + p.y * f.size}; }

// Angles start at the right and, with y up, run counterclockwise: 0 degrees gives (cx + r, cy) and
// 90 gives (cx, cy + r).
Vector2 AtAngle(float cx, float cy, float r, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180;
    return {cx + r * std::cos(a), cy + r * std::sin(a)};
}

}  // namespace

// The one place where the frame is applied. Callers must pass points in the motif's own square,
// since a point already mapped would be moved and scaled twice. The points come in by value, so
// they can be changed in place and then moved into the drawing.
void Painter::Poly(Frame f, std::vector<Vector2> points, Color color) {
    for (Vector2& p : points) p = Map(f, p);
    drawing.push_back({std::move(points), color});
}

void Painter::Box(Frame f, float x0, float y0, float x1, float y1, Color color) {
    Poly(f, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, color);
}

// The corner radius is in the same unit coordinates as the box, so the corners shrink along with
// the frame.
void Painter::Round(Frame f, float x0, float y0, float x1, float y1, float r, Color color) {
    Poly(f, V::RoundedBox(x0, y0, x1, y1, r, r), color);
}

void Painter::Ellipse(Frame f, float cx, float cy, float rx, float ry, Color color) { Poly(f, V::Ellipse(cx, cy, rx, ry), color); }

void Painter::Stroke(Frame f, Vector2 a, Vector2 b, float w, Color color) { Poly(f, V::Stroke(a, b, w), color); }

// The band is centred on r: it runs from r - w / 2 to r + w / 2, so w must stay below 2 * r or the
// inner edge crosses the centre. It is laid as separate four-cornered pieces, which leaves the
// middle open.
void Painter::Arc(Frame f, float cx, float cy, float r, float w, float fromDegrees, float toDegrees, Color color) {
    // About one piece for every 15 degrees: a span of 270 gives 18, a full circle 24. The cast
    // rounds down, so pieces can be a little wider, and a short span still gets two.
    const int steps = std::max(2, static_cast<int>(std::abs(toDegrees - fromDegrees) / 15));
    for (int i = 0; i < steps; ++i) {
        const float a0 = fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps);
        // The same formula as a0 with i + 1, so each piece ends exactly where the next one starts
        // and no gap opens between them.
        const float a1 = fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i + 1) / static_cast<float>(steps);
        Poly(f, {AtAngle(cx, cy, r - w / 2, a0), AtAngle(cx, cy, r - w / 2, a1), AtAngle(cx, cy, r + w / 2, a1),
                 AtAngle(cx, cy, r + w / 2, a0)},
             color);
    }
}

void Painter::Crystal(Frame f, Color face, Color light) {
    Poly(f, {{0.5f, 0.04f}, {0.82f, 0.38f}, {0.68f, 0.94f}, {0.32f, 0.94f}, {0.18f, 0.38f}}, face);
    // The left half of the outline again, cut along x = 0.5, so the face colour stays visible only
    // on the right.
    Poly(f, {{0.5f, 0.04f}, {0.5f, 0.94f}, {0.32f, 0.94f}, {0.18f, 0.38f}}, light);
}

void Painter::Pick(Frame f) {
    Stroke(f, {0.2f, 0.1f}, {0.72f, 0.76f}, 0.1f, WOOD);
    Poly(f, {{0.3f, 0.86f}, {0.62f, 0.64f}, {0.94f, 0.54f}, {0.66f, 0.8f}}, STEEL);
    Poly(f, {{0.3f, 0.86f}, {0.62f, 0.64f}, {0.7f, 0.72f}, {0.4f, 0.94f}}, Color::Rgb(200, 206, 226));
}

void Painter::Rocket(Frame f, Color body, Color trim) {
    Poly(f, {{0.26f, 0.12f}, {0.38f, 0.3f}, {0.38f, 0.46f}, {0.22f, 0.26f}}, trim);
    Poly(f, {{0.62f, 0.3f}, {0.74f, 0.12f}, {0.78f, 0.26f}, {0.62f, 0.46f}}, trim);
    // The hull goes over the fins' inner edges, which reach in to 0.38 and 0.62, while the nose
    // below starts at 0.66, under the hull's top at 0.7, to leave no gap.
    Round(f, 0.36f, 0.16f, 0.64f, 0.7f, 0.1f, body);
    Poly(f, {{0.36f, 0.66f}, {0.64f, 0.66f}, {0.5f, 0.96f}}, trim);
    Ellipse(f, 0.5f, 0.5f, 0.075f, 0.075f, GLASS);
}

// The wide end is at the top and the tip points down, so that it can hang below a rocket.
void Painter::Flame(Frame f) {
    Poly(f, {{0.38f, 0.96f}, {0.62f, 0.96f}, {0.5f, 0.18f}}, VISOR);
    Poly(f, {{0.44f, 0.96f}, {0.56f, 0.96f}, {0.5f, 0.48f}}, GOLD);
}

void Painter::Astronaut(Frame f) {
    // The pack comes first so the body covers its right side. With the pack on the left and the
    // visor set right of the head's middle, the figure faces right.
    Round(f, 0.2f, 0.3f, 0.36f, 0.66f, 0.06f, SUIT_SHADE);
    Round(f, 0.3f, 0.06f, 0.46f, 0.34f, 0.07f, WHITE);
    Round(f, 0.54f, 0.06f, 0.7f, 0.34f, 0.07f, WHITE);
    Round(f, 0.26f, 0.26f, 0.74f, 0.64f, 0.12f, WHITE);
    Ellipse(f, 0.5f, 0.74f, 0.22f, 0.22f, WHITE);
    Round(f, 0.36f, 0.66f, 0.7f, 0.84f, 0.08f, VISOR);
}

void Painter::House(Frame f, Color roof) {
    Box(f, 0.2f, 0.08f, 0.8f, 0.56f, WHITE);
    // The roof starts at 0.54, just under the wall's top at 0.56, so the two overlap and no seam
    // shows.
    Poly(f, {{0.1f, 0.54f}, {0.9f, 0.54f}, {0.5f, 0.92f}}, roof);
    Box(f, 0.42f, 0.08f, 0.58f, 0.36f, DARK);
    Box(f, 0.26f, 0.3f, 0.36f, 0.42f, GLASS);
    Box(f, 0.64f, 0.3f, 0.74f, 0.42f, GLASS);
}

void Painter::Truck(Frame f, Color load) {
    Round(f, 0.04f, 0.26f, 0.6f, 0.74f, 0.04f, load);
    Round(f, 0.6f, 0.26f, 0.94f, 0.6f, 0.06f, WHITE);
    Round(f, 0.7f, 0.44f, 0.88f, 0.56f, 0.03f, GLASS);
    // Drawn after the load and the cab to cover their lower edges, which lie at 0.26, and before
    // the wheels, which stand in front of it.
    Box(f, 0.04f, 0.2f, 0.94f, 0.3f, DARK);
    for (const float x : {0.22f, 0.76f}) {
        Ellipse(f, x, 0.2f, 0.1f, 0.1f, DARK);
        Ellipse(f, x, 0.2f, 0.04f, 0.04f, STEEL);
    }
}

void Painter::Clock(Frame f) {
    Ellipse(f, 0.5f, 0.5f, 0.44f, 0.44f, GOLD_DARK);
    Ellipse(f, 0.5f, 0.5f, 0.37f, 0.37f, WHITE);
    Stroke(f, {0.5f, 0.5f}, {0.5f, 0.78f}, 0.07f, DARK);
    Stroke(f, {0.5f, 0.5f}, {0.7f, 0.42f}, 0.07f, DARK);
    // The hub comes last to hide the joint where both hands start.
    Ellipse(f, 0.5f, 0.5f, 0.05f, 0.05f, RED);
}

void Painter::Coin(Frame f) {
    Ellipse(f, 0.5f, 0.5f, 0.46f, 0.46f, GOLD_DARK);
    // The face sits 0.02 above the rim's centre, which leaves 0.08 of dark rim at the bottom and
    // 0.04 at the top and makes the coin look thick.
    Ellipse(f, 0.5f, 0.52f, 0.4f, 0.4f, GOLD);
    Box(f, 0.44f, 0.3f, 0.56f, 0.74f, Color::Rgb(214, 150, 30));
    Box(f, 0.34f, 0.46f, 0.66f, 0.58f, Color::Rgb(214, 150, 30));
}

void Painter::Gem(Frame f) {
    Poly(f, {{0.5f, 0.04f}, {0.96f, 0.62f}, {0.78f, 0.88f}, {0.22f, 0.88f}, {0.04f, 0.62f}}, Color::Rgb(40, 150, 230));
    Poly(f, {{0.5f, 0.04f}, {0.7f, 0.62f}, {0.3f, 0.62f}}, Color::Rgb(120, 230, 255));
    Poly(f, {{0.3f, 0.62f}, {0.7f, 0.62f}, {0.62f, 0.88f}, {0.38f, 0.88f}}, Color::Rgb(190, 245, 255));
}

void Painter::Flask(Frame f) {
    Poly(f, {{0.12f, 0.08f}, {0.88f, 0.08f}, {0.6f, 0.6f}, {0.4f, 0.6f}}, Color::Rgb(200, 230, 255));
    Poly(f, {{0.18f, 0.12f}, {0.82f, 0.12f}, {0.66f, 0.42f}, {0.34f, 0.42f}}, GREEN);
    Box(f, 0.4f, 0.58f, 0.6f, 0.86f, Color::Rgb(200, 230, 255));
    Box(f, 0.34f, 0.84f, 0.66f, 0.92f, STEEL);
}

void Painter::Sun(Frame f) {
    for (int i = 0; i < 8; ++i) {
        // Eight rays 45 degrees apart, each 24 degrees wide at its foot.
        const float a = 45.0f * static_cast<float>(i);
        Poly(f, {AtAngle(0.5f, 0.5f, 0.28f, a - 12), AtAngle(0.5f, 0.5f, 0.48f, a), AtAngle(0.5f, 0.5f, 0.28f, a + 12)}, VISOR);
    }
    // The disc has the radius of the rays' feet and comes after them, so it hides their straight
    // lower edges.
    Ellipse(f, 0.5f, 0.5f, 0.28f, 0.28f, GOLD);
}

void Painter::Battery(Frame f) {
    Round(f, 0.22f, 0.06f, 0.78f, 0.86f, 0.08f, DARK);
    Box(f, 0.38f, 0.86f, 0.62f, 0.96f, DARK);
    Round(f, 0.28f, 0.12f, 0.72f, 0.62f, 0.04f, GREEN);
    // The bolt is two triangles that overlap between 0.42 and 0.5; moving one alone would break it
    // in two.
    Poly(f, {{0.56f, 0.74f}, {0.38f, 0.42f}, {0.5f, 0.42f}}, GOLD);
    Poly(f, {{0.5f, 0.5f}, {0.62f, 0.5f}, {0.44f, 0.2f}}, GOLD);
}

void Painter::Screen(Frame f) {
    Round(f, 0.04f, 0.18f, 0.96f, 0.82f, 0.12f, Color::Rgb(36, 40, 72));
    Round(f, 0.1f, 0.24f, 0.9f, 0.76f, 0.08f, Color::Rgb(70, 90, 160));
    Poly(f, {{0.4f, 0.32f}, {0.7f, 0.5f}, {0.4f, 0.68f}}, WHITE);
}

void Painter::Meteor(Frame f) {
    Poly(f, {{0.5f, 0.44f}, {0.94f, 0.94f}, {0.62f, 0.34f}}, VISOR);
    Poly(f, {{0.44f, 0.52f}, {0.8f, 0.96f}, {0.56f, 0.4f}}, GOLD);
    // The rock covers the blunt ends of both tail pieces. The tail rises to the upper right, so
    // the meteor seems to fall to the lower left.
    Poly(f, {{0.14f, 0.3f}, {0.3f, 0.1f}, {0.58f, 0.14f}, {0.66f, 0.42f}, {0.46f, 0.6f}, {0.2f, 0.56f}}, Color::Rgb(96, 84, 100));
    Ellipse(f, 0.36f, 0.36f, 0.08f, 0.08f, Color::Rgb(66, 56, 72));
}

void Painter::Portal(Frame f) {
    Ellipse(f, 0.5f, 0.5f, 0.34f, 0.46f, VIOLET);
    // The ring look comes from smaller opaque ellipses laid on top, so nothing drawn earlier shows
    // through the middle.
    Ellipse(f, 0.5f, 0.5f, 0.26f, 0.38f, Color::Rgb(90, 50, 170));
    Ellipse(f, 0.5f, 0.5f, 0.16f, 0.26f, Color::Rgb(200, 170, 255));
}

void Painter::Dish(Frame f) {
    Stroke(f, {0.5f, 0.06f}, {0.5f, 0.4f}, 0.08f, STEEL);
    Box(f, 0.3f, 0.04f, 0.7f, 0.1f, STEEL);
    Poly(f, {{0.14f, 0.64f}, {0.3f, 0.38f}, {0.86f, 0.7f}, {0.6f, 0.86f}}, WHITE);
    Stroke(f, {0.5f, 0.62f}, {0.76f, 0.88f}, 0.04f, STEEL);
    Ellipse(f, 0.78f, 0.9f, 0.05f, 0.05f, RED);
}

void Painter::Moon(Frame f) {
    Ellipse(f, 0.5f, 0.5f, 0.44f, 0.44f, Color::Rgb(200, 204, 220));
    Ellipse(f, 0.36f, 0.6f, 0.1f, 0.1f, Color::Rgb(160, 164, 184));
    Ellipse(f, 0.64f, 0.34f, 0.07f, 0.07f, Color::Rgb(160, 164, 184));
}

void Painter::Leaf(Frame f, bool mirrored) {
    // The x values are offsets from the stem at 0.5, so changing their sign flips the leaf about
    // that line while the foot stays in place.
    const float s = mirrored ? -1.0f : 1.0f;
    Poly(f, {{0.5f, 0.1f}, {0.5f + s * 0.36f, 0.5f}, {0.5f + s * 0.4f, 0.86f}, {0.5f + s * 0.1f, 0.6f}}, GREEN);
    Poly(f, {{0.5f, 0.1f}, {0.5f + s * 0.1f, 0.6f}, {0.5f + s * 0.4f, 0.86f}}, Color::Rgb(80, 170, 90));
}

void Painter::GlassDome(Frame f) {
    std::vector<Vector2> arc;
    for (int i = 0; i <= 16; ++i) arc.push_back(AtAngle(0.5f, 0.12f, 0.44f, 180.0f * static_cast<float>(i) / 16));
    // The glass is see-through, so what should stand inside the dome must be drawn before it. The
    // half circle closes along y = 0.12, and the steel base covers that edge.
    Poly(f, arc, Color(GLASS.r, GLASS.g, GLASS.b, 0.55f));
    Box(f, 0.04f, 0.06f, 0.96f, 0.14f, STEEL);
}

void Painter::Cave(Frame f) {
    std::vector<Vector2> rock;
    for (int i = 0; i <= 12; ++i) rock.push_back(AtAngle(0.5f, 0.1f, 0.46f, 180.0f * static_cast<float>(i) / 12));
    Poly(f, rock, Color::Rgb(130, 96, 80));
    std::vector<Vector2> mouth;
    // The same centre as the rock with a smaller radius, so the mouth stands on the same ground
    // line at 0.1.
    for (int i = 0; i <= 12; ++i) mouth.push_back(AtAngle(0.5f, 0.1f, 0.24f, 180.0f * static_cast<float>(i) / 12));
    Poly(f, mouth, Color::Rgb(30, 24, 30));
}

void Painter::Gavel(Frame f) {
    Stroke(f, {0.18f, 0.16f}, {0.6f, 0.58f}, 0.1f, WOOD);
    Poly(f, {{0.42f, 0.8f}, {0.78f, 0.44f}, {0.94f, 0.6f}, {0.58f, 0.96f}}, Color::Rgb(140, 84, 44));
    Box(f, 0.06f, 0.04f, 0.5f, 0.12f, Color::Rgb(140, 84, 44));
}

void Painter::Card(Frame f) {
    Round(f, 0.06f, 0.2f, 0.94f, 0.8f, 0.08f, Color::Rgb(80, 150, 255));
    Box(f, 0.06f, 0.58f, 0.94f, 0.68f, DARK);
    Round(f, 0.14f, 0.3f, 0.34f, 0.46f, 0.03f, GOLD);
}

void Painter::PushButton(Frame f) {
    Ellipse(f, 0.5f, 0.34f, 0.44f, 0.22f, Color::Rgb(130, 40, 36));
    Ellipse(f, 0.5f, 0.46f, 0.36f, 0.18f, RED);
    Ellipse(f, 0.44f, 0.5f, 0.12f, 0.05f, Color::Rgb(255, 150, 140));
    // Must stay last: the plate hides the lower part of the ellipses, so the button seems to rise
    // out of it.
    Box(f, 0.04f, 0.1f, 0.96f, 0.3f, STEEL);
}

void Painter::Cursor(Frame f) {
    Poly(f, {{0.2f, 0.94f}, {0.2f, 0.2f}, {0.4f, 0.38f}, {0.72f, 0.6f}}, WHITE);
    Stroke(f, {0.36f, 0.42f}, {0.56f, 0.08f}, 0.12f, WHITE);
}

void Painter::ArrowUp(Frame f, Color color) {
    Poly(f, {{0.1f, 0.5f}, {0.5f, 0.94f}, {0.9f, 0.5f}}, color);
    // The shaft runs 0.02 into the head, so no line shows between them.
    Box(f, 0.34f, 0.06f, 0.66f, 0.52f, color);
}

void Painter::ArrowDown(Frame f, Color color) {
    Poly(f, {{0.1f, 0.5f}, {0.9f, 0.5f}, {0.5f, 0.06f}}, color);
    Box(f, 0.34f, 0.48f, 0.66f, 0.94f, color);
}

void Painter::Chevron(Frame f, Color color) {
    Stroke(f, {0.1f, 0.3f}, {0.5f, 0.7f}, 0.18f, color);
    Stroke(f, {0.5f, 0.7f}, {0.9f, 0.3f}, 0.18f, color);
    // A dot half as wide as the stroke, 0.09 to 0.18, fills the notch where the two square stroke
    // ends meet.
    Ellipse(f, 0.5f, 0.7f, 0.09f, 0.09f, color);
}

void Painter::SpeedLines(Frame f, Color color) {
    // The exact float comparison holds because y is taken from the same literal. The middle line
    // starts further left than the others, at 0.04 instead of 0.24.
    for (const float y : {0.25f, 0.5f, 0.75f}) Round(f, y == 0.5f ? 0.04f : 0.24f, y - 0.06f, 0.96f, y + 0.06f, 0.05f, color);
}

void Painter::CircleArrow(Frame f, Color color) {
    Arc(f, 0.5f, 0.5f, 0.36f, 0.12f, 30, 300, color);
    Poly(f, {AtAngle(0.5f, 0.5f, 0.16f, 20), AtAngle(0.5f, 0.5f, 0.56f, 20), AtAngle(0.5f, 0.5f, 0.36f, 70)}, color);
}

void Painter::Plus(Frame f, Color color) {
    Box(f, 0.38f, 0.1f, 0.62f, 0.9f, color);
    Box(f, 0.1f, 0.38f, 0.9f, 0.62f, color);
}

void Painter::Sparkle(Frame f, Color color) {
    Poly(f, {{0.5f, 0.0f}, {0.62f, 0.5f}, {0.5f, 1.0f}, {0.38f, 0.5f}}, color);
    Poly(f, {{0.0f, 0.5f}, {0.5f, 0.38f}, {1.0f, 0.5f}, {0.5f, 0.62f}}, color);
}

void Painter::Bar(Frame f, Color color) { Round(f, 0.06f, 0.36f, 0.94f, 0.64f, 0.1f, color); }

// The band's middle is pulled in by half the width, so the outer edge touches the frame at radius
// 0.5. A width of 0.1 covers radius 0.4 to 0.5; beyond 0.5 the inner radius would turn negative.
void Painter::Ring(Frame f, Color color, float width) { Arc(f, 0.5f, 0.5f, 0.5f - width / 2, width, 0, 360, color); }

}  // namespace Ondara::ResearchIconPainter
