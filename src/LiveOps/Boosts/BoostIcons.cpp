/*
 * Builds the boost pictures from coloured vector shapes and registers them as named sprites.
 * RegisterAll calls the drawing functions, each of which returns a list of shapes, and files the
 * result under the name SpriteOf makes. Coordinates run from 0 to 1 with y upward, and the order
 * in a list matters: a later shape is laid over the earlier ones. Drill and Hourglass take colours
 * and a sparkle count, so that one design serves several boosts.
 */
#include "LiveOps/Boosts/BoostIcons.h"

#include <cmath>
#include <vector>

#include "Engine/UI/VectorSprites.h"

namespace Ondara::Boosts::BoostIcons {

namespace {

using Engine::Color;
using Engine::Vector2;
using V = Engine::VectorSprites;
using Shape = V::Shape;
using Drawing = V::Drawing;

// Takes any number of corners, not just four: the triangles and the crown's seven-point outline
// use it too.
Shape Quad(std::vector<Vector2> points, Color color) { return {std::move(points), color}; }

// A four-pointed sparkle, as two thin diamonds.
void Sparkle(Drawing& drawing, float cx, float cy, float r, Color color) {
    // The upright diamond reaches r up and down but only 0.22 r sideways: with r 0.10 it is 0.20
    // tall and 0.044 wide. The second is the same shape turned by 90 degrees.
    drawing.push_back(Quad({{cx, cy - r}, {cx + r * 0.22f, cy}, {cx, cy + r}, {cx - r * 0.22f, cy}}, color));
    drawing.push_back(Quad({{cx - r, cy}, {cx, cy - r * 0.22f}, {cx + r, cy}, {cx, cy + r * 0.22f}}, color));
}

// A drill bit pointing down, its thread in bands; brighter coats for the stronger ones.
Drawing Drill(Color body, Color thread, Color collar, int sparkles) {
    Drawing drawing = {
        V::Rounded(0.36f, 0.74f, 0.64f, 0.94f, 0.04f, collar),
        Quad({{0.24f, 0.74f}, {0.76f, 0.74f}, {0.5f, 0.06f}}, body),
    };
    // Three bands 0.17 apart, their tops at y 0.68, 0.51 and 0.34, between the body's base at 0.74
    // and its tip at 0.06.
    for (int i = 0; i < 3; ++i) {
        const float top = 0.68f - 0.17f * static_cast<float>(i);
        // The body narrows from a half width of 0.26 at y 0.74 to 0 at y 0.06, over a height of
        // 0.68. At top 0.68 this gives 0.26 * 0.62 / 0.68, about 0.237, which puts the band's left
        // end on the body's edge. If the body's corners change, these numbers must follow.
        const float halfTop = 0.26f * (top - 0.06f) / 0.68f;
        const float bottom = top - 0.07f;
        const float halfBottom = 0.26f * (bottom - 0.06f) / 0.68f;
        // The right end sits 0.04 lower than the left, which gives the band the slant of a thread.
        drawing.push_back(Quad({{0.5f - halfTop, top}, {0.5f + halfTop, top - 0.04f}, {0.5f + halfBottom, bottom - 0.04f},
                                {0.5f - halfBottom, bottom}},
                               thread));
    }
    const Color spark = Color::Rgb(255, 240, 150);
    // The tests add up: a count of 2 draws the first two sparkles, and a count above 3 still draws
    // three.
    if (sparkles > 0) Sparkle(drawing, 0.80f, 0.34f, 0.13f, spark);
    if (sparkles > 1) Sparkle(drawing, 0.20f, 0.44f, 0.10f, spark);
    if (sparkles > 2) Sparkle(drawing, 0.82f, 0.72f, 0.09f, spark);
    return drawing;
}

Drawing DoubleEarning() {
    const Color rim = Color::Rgb(196, 128, 20);
    const Color face = Color::Rgb(255, 206, 64);
    const Color shine = Color::Rgb(255, 226, 120);
    // Each coin is a rim with smaller discs on top; the face sits 0.02 higher than the rim,
    // leaving 0.06 of rim below and 0.02 above. The second coin follows the first, so it lies in
    // front.
    return {V::Disc(0.40f, 0.40f, 0.32f, rim), V::Disc(0.40f, 0.42f, 0.28f, face), V::Disc(0.40f, 0.42f, 0.19f, shine),
            V::Disc(0.60f, 0.60f, 0.32f, rim), V::Disc(0.60f, 0.62f, 0.28f, face), V::Disc(0.60f, 0.62f, 0.19f, shine),
            // An arrow up over the front coin.
            Quad({{0.60f, 0.86f}, {0.76f, 0.66f}, {0.44f, 0.66f}}, Color::Rgb(60, 190, 110)),
            V::Rounded(0.55f, 0.42f, 0.65f, 0.68f, 0.02f, Color::Rgb(60, 190, 110))};
}

Drawing CloneMachine() {
    const Color back = Color::Rgb(150, 220, 160);
    const Color front = Color::Rgb(240, 244, 255);
    const Color visor = Color::Rgb(255, 170, 40);
    return {V::Rounded(0.10f, 0.10f, 0.50f, 0.52f, 0.10f, back), V::Disc(0.30f, 0.64f, 0.18f, back),
            V::Rounded(0.40f, 0.06f, 0.86f, 0.50f, 0.12f, front), V::Disc(0.63f, 0.64f, 0.21f, front),
            V::Rounded(0.50f, 0.58f, 0.78f, 0.74f, 0.07f, visor),
            Quad({{0.16f, 0.86f}, {0.24f, 0.94f}, {0.32f, 0.86f}, {0.24f, 0.78f}}, Color::Rgb(60, 190, 110))};
}

Drawing BoosterOil() {
    const Color can = Color::Rgb(230, 120, 40);
    return {V::Rounded(0.14f, 0.08f, 0.70f, 0.62f, 0.08f, can), V::Rounded(0.20f, 0.14f, 0.64f, 0.56f, 0.06f, Color::Rgb(250, 160, 60)),
            Quad({{0.62f, 0.56f}, {0.70f, 0.62f}, {0.92f, 0.80f}, {0.86f, 0.86f}}, can),
            V::Rounded(0.26f, 0.62f, 0.46f, 0.74f, 0.03f, Color::Rgb(150, 70, 20)),
            // The drop it gives.
            V::Disc(0.84f, 0.28f, 0.09f, Color::Rgb(255, 206, 64)), Quad({{0.84f, 0.50f}, {0.92f, 0.30f}, {0.76f, 0.30f}}, Color::Rgb(255, 206, 64)),
            Quad({{0.42f, 0.46f}, {0.50f, 0.32f}, {0.42f, 0.18f}, {0.34f, 0.32f}}, Color::Rgb(255, 230, 150))};
}

Drawing Stimpack() {
    const Color glass = Color::Rgb(230, 240, 255);
    const Color fluid = Color::Rgb(230, 60, 80);
    // The parts lie along the diagonal: their corners come in pairs with x and y swapped. Shift a
    // part by adding the same amount to both, or it leaves the axis.
    return {Quad({{0.12f, 0.20f}, {0.20f, 0.12f}, {0.30f, 0.22f}, {0.22f, 0.30f}}, Color::Rgb(180, 190, 210)),
            Quad({{0.22f, 0.30f}, {0.30f, 0.22f}, {0.70f, 0.62f}, {0.62f, 0.70f}}, glass),
            Quad({{0.27f, 0.31f}, {0.31f, 0.27f}, {0.58f, 0.54f}, {0.54f, 0.58f}}, fluid),
            Quad({{0.60f, 0.76f}, {0.76f, 0.60f}, {0.82f, 0.66f}, {0.66f, 0.82f}}, Color::Rgb(120, 130, 160)),
            Quad({{0.68f, 0.74f}, {0.74f, 0.68f}, {0.86f, 0.80f}, {0.80f, 0.86f}}, Color::Rgb(120, 130, 160)),
            Quad({{0.76f, 0.92f}, {0.92f, 0.76f}, {0.96f, 0.80f}, {0.80f, 0.96f}}, Color::Rgb(90, 100, 130)),
            Quad({{0.02f, 0.10f}, {0.10f, 0.02f}, {0.16f, 0.14f}, {0.14f, 0.16f}}, Color::Rgb(200, 210, 230))};
}

Drawing GemDetector() {
    // The handle goes first so that the round head covers its upper end; the gem comes last and
    // stays within the inner disc of radius 0.29.
    return {Quad({{0.60f, 0.36f}, {0.70f, 0.28f}, {0.94f, 0.06f}, {0.98f, 0.14f}}, Color::Rgb(120, 130, 160)),
            Quad({{0.62f, 0.32f}, {0.72f, 0.24f}, {0.92f, 0.04f}, {0.96f, 0.12f}}, Color::Rgb(90, 100, 130)),
            V::Disc(0.42f, 0.58f, 0.36f, Color::Rgb(200, 210, 230)), V::Disc(0.42f, 0.58f, 0.29f, Color::Rgb(30, 50, 96)),
            Quad({{0.42f, 0.36f}, {0.60f, 0.60f}, {0.52f, 0.72f}, {0.32f, 0.72f}, {0.24f, 0.60f}}, Color::Rgb(40, 150, 230)),
            Quad({{0.42f, 0.36f}, {0.50f, 0.60f}, {0.34f, 0.60f}}, Color::Rgb(120, 230, 255)),
            Quad({{0.34f, 0.60f}, {0.50f, 0.60f}, {0.46f, 0.72f}, {0.38f, 0.72f}}, Color::Rgb(190, 245, 255))};
}

// An hourglass; the greater essences hold more sand and glow more.
Drawing Hourglass(Color sand, int sparkles) {
    const Color frame = Color::Rgb(150, 100, 60);
    const Color glass = Color::Rgb(210, 230, 255);
    // The two glass halves meet in a neck 0.04 wide at y 0.50. The sand shapes are fixed and lie
    // inside the glass; only their colour and the sparkle count differ between callers.
    Drawing drawing = {
        V::Rounded(0.20f, 0.84f, 0.80f, 0.94f, 0.03f, frame),
        V::Rounded(0.20f, 0.06f, 0.80f, 0.16f, 0.03f, frame),
        Quad({{0.28f, 0.84f}, {0.72f, 0.84f}, {0.52f, 0.50f}, {0.48f, 0.50f}}, glass),
        Quad({{0.48f, 0.50f}, {0.52f, 0.50f}, {0.72f, 0.16f}, {0.28f, 0.16f}}, glass),
        Quad({{0.38f, 0.68f}, {0.62f, 0.68f}, {0.51f, 0.51f}, {0.49f, 0.51f}}, sand),
        Quad({{0.50f, 0.34f}, {0.66f, 0.16f}, {0.34f, 0.16f}}, sand),
    };
    const Color glow = Color::Rgb(255, 240, 150);
    if (sparkles > 0) Sparkle(drawing, 0.84f, 0.56f, 0.12f, glow);
    if (sparkles > 1) Sparkle(drawing, 0.14f, 0.40f, 0.10f, glow);
    return drawing;
}

}  // namespace

// Stands outside the unnamed namespace, so other files can use it; RegisterAll does not register
// it.
Drawing Crown() {
    const Color gold = Color::Rgb(255, 206, 64);
    return {Quad({{0.10f, 0.30f}, {0.90f, 0.30f}, {0.96f, 0.78f}, {0.70f, 0.52f}, {0.50f, 0.86f}, {0.30f, 0.52f}, {0.04f, 0.78f}}, gold),
            V::Rounded(0.10f, 0.16f, 0.90f, 0.30f, 0.03f, Color::Rgb(214, 150, 30)), V::Disc(0.50f, 0.48f, 0.07f, Color::Rgb(230, 60, 80))};
}

// The boost's name is used unchanged, spaces and case included: "Stimpack" becomes
// "boost/Stimpack". A lookup must spell it the same way.
std::string SpriteOf(const std::string& boostName) { return "boost/" + boostName; }

void RegisterAll() {
    V::Register(SpriteOf("Double Earning"), DoubleEarning());
    V::Register(SpriteOf("Drill Coating"), Drill(Color::Rgb(150, 170, 200), Color::Rgb(100, 120, 160), Color::Rgb(80, 90, 120), 0));
    V::Register(SpriteOf("Super Drill Coating"), Drill(Color::Rgb(255, 200, 60), Color::Rgb(210, 140, 30), Color::Rgb(150, 90, 20), 1));
    V::Register(SpriteOf("Mega Drill Coating"), Drill(Color::Rgb(200, 110, 255), Color::Rgb(140, 60, 210), Color::Rgb(90, 40, 150), 3));
    V::Register(SpriteOf("Clon-O-Mat"), CloneMachine());
    V::Register(SpriteOf("BoosterOil"), BoosterOil());
    V::Register(SpriteOf("Stimpack"), Stimpack());
    V::Register(SpriteOf("Gem Detector"), GemDetector());
    V::Register(SpriteOf("Lesser Time Essence"), Hourglass(Color::Rgb(120, 220, 140), 0));
    V::Register(SpriteOf("Moderate Time Essence"), Hourglass(Color::Rgb(90, 170, 255), 1));
    V::Register(SpriteOf("Greater Time Essence"), Hourglass(Color::Rgb(220, 120, 255), 2));
}

}  // namespace Ondara::Boosts::BoostIcons
