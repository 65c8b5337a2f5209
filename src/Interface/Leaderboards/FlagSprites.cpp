/*
 * Draws twelve country flags from simple vector shapes and registers each as a sprite. A drawing
 * is a list of shapes in a unit square with y pointing up, and later shapes cover earlier ones, so
 * the order inside each list matters. The square is shown at 3:2, which is why round shapes have
 * an x radius of about two thirds of their y radius. RegisterAll returns the map from region code
 * to sprite id, in the form of FlagController's flagAtlas and with its "us" fallback included.
 */
#include "Interface/Leaderboards/FlagSprites.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Engine/UI/VectorSprites.h"

namespace Ondara::Panels::Leaderboard::FlagSprites {

namespace {

using Engine::Color;
using Engine::Vector2;
using V = Engine::VectorSprites;
using Drawing = V::Drawing;

V::Shape Box(float x0, float y0, float x1, float y1, Color color) { return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, color}; }

// A five-pointed star as five kites around its centre (each convex).
std::vector<V::Shape> Star(float cx, float cy, float r, Color color) {
    std::vector<V::Shape> kites;
    // Close to the 0.382 of a regular five-pointed star, whose edges line up from point to point.
    const float inner = r * 0.38f;
    for (int i = 0; i < 5; ++i) {
        // The first point is straight up and the others follow at 72 degrees. With a step of 36
        // degrees, the first kite runs from the notch at 54 over the point at 90 to the notch at
        // 126.
        const float a = std::numbers::pi_v<float> / 2 + static_cast<float>(i) * 2 * std::numbers::pi_v<float> / 5;
        const float step = std::numbers::pi_v<float> / 5;
        // The flag is 3:2, so x is squeezed to keep the star round.
        auto at = [&](float angle, float radius) { return Vector2{cx + std::cos(angle) * radius / 1.5f, cy + std::sin(angle) * radius}; };
        kites.push_back({{{cx, cy}, at(a - step, inner), at(a, r), at(a + step, inner)}, color});
    }
    return kites;
}

// Neighbouring stripes overlap by 0.01, so no gap can show at the seams; the later stripe wins
// there, which puts the visible edges at 0.33 and 0.66.
Drawing Vertical(Color a, Color b, Color c) { return {Box(0, 0, 0.34f, 1, a), Box(0.33f, 0, 0.67f, 1, b), Box(0.66f, 0, 1, 1, c)}; }
Drawing Horizontal(Color top, Color middle, Color bottom) {
    return {Box(0, 0.66f, 1, 1, top), Box(0, 0.33f, 1, 0.67f, middle), Box(0, 0, 1, 0.34f, bottom)};
}

const Color RED = Color::Rgb(206, 32, 41);
const Color WHITE = Color::Rgb(250, 250, 250);
const Color BLUE = Color::Rgb(20, 60, 150);
const Color GREEN = Color::Rgb(0, 146, 70);
const Color YELLOW = Color::Rgb(255, 204, 0);
const Color BLACK = Color::Rgb(20, 20, 20);

Drawing UnitedStates() {
    Drawing d;
    // Each turn lays a red and a white stripe, from the bottom up: red from 0 to 1/13, white from
    // 1/13 to 2/13. The seventh red one ends at the top edge, 13/13.
    for (int i = 0; i < 7; ++i) {
        const float y0 = static_cast<float>(i) * 2 / 13;
        d.push_back(Box(0, y0, 1, y0 + 1.0f / 13, RED));
        d.push_back(Box(0, y0 + 1.0f / 13, 1, y0 + 2.0f / 13, WHITE));
    }
    // Starting at 6/13, the blue field covers the left part of the upper seven stripes, so it has
    // to come after them.
    d.push_back(Box(0, 6.0f / 13, 0.42f, 1, BLUE));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Nine dots stand in for the stars, in columns at x 0.08, 0.21 and 0.34 and rows at y
            // 0.56, 0.71 and 0.86.
            d.push_back({V::Ellipse(0.08f + static_cast<float>(col) * 0.13f, 0.56f + static_cast<float>(row) * 0.15f, 0.025f, 0.035f), WHITE});
        }
    }
    return d;
}

// Each white shape lies under a narrower red one and shows as its border. The upright cross comes
// after the diagonals to cover their crossing. Its borders are 0.04 wide in x and 0.06 in y, which
// look equal at 3:2.
Drawing Britain() {
    return {Box(0, 0, 1, 1, BLUE),
            V::Line({0, 0}, {1, 1}, 0.16f, WHITE), V::Line({0, 1}, {1, 0}, 0.16f, WHITE),
            V::Line({0, 0}, {1, 1}, 0.06f, RED), V::Line({0, 1}, {1, 0}, 0.06f, RED),
            Box(0.40f, 0, 0.60f, 1, WHITE), Box(0, 0.34f, 1, 0.66f, WHITE),
            Box(0.44f, 0, 0.56f, 1, RED), Box(0, 0.40f, 1, 0.60f, RED)};
}

Drawing Japan() { return {Box(0, 0, 1, 1, WHITE), {V::Ellipse(0.5f, 0.5f, 0.2f, 0.3f), RED}}; }

// The upper half of an ellipse (convex).
V::Shape UpperHalf(float cx, float cy, float rx, float ry, Color color) {
    std::vector<Vector2> points;
    // Fifteen points from angle 0 to pi; closing the polygon draws the flat side along the
    // diameter.
    for (int i = 0; i <= 14; ++i) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 14;
        points.push_back({cx + std::cos(a) * rx, cy + std::sin(a) * ry});
    }
    return {std::move(points), color};
}

// The blue disk is whole and the red half covers its upper part, so only the lower half stays
// blue. One slanted bar marks each corner.
Drawing Korea() {
    return {Box(0, 0, 1, 1, WHITE), {V::Ellipse(0.5f, 0.5f, 0.17f, 0.25f), BLUE}, UpperHalf(0.5f, 0.5f, 0.17f, 0.25f, RED),
            V::Line({0.08f, 0.78f}, {0.2f, 0.92f}, 0.05f, BLACK), V::Line({0.8f, 0.92f}, {0.92f, 0.78f}, 0.05f, BLACK),
            V::Line({0.08f, 0.22f}, {0.2f, 0.08f}, 0.05f, BLACK), V::Line({0.8f, 0.08f}, {0.92f, 0.22f}, 0.05f, BLACK)};
}

Drawing China() {
    Drawing d{Box(0, 0, 1, 1, RED)};
    for (auto& s : Star(0.17f, 0.72f, 0.2f, YELLOW)) d.push_back(std::move(s));
    // Centres of the four small stars, in an arc to the right of the large one. At five kites a
    // star, the flag has 1 + 5 + 20 = 26 shapes.
    for (const Vector2 at : {Vector2{0.34f, 0.9f}, Vector2{0.40f, 0.78f}, Vector2{0.40f, 0.62f}, Vector2{0.34f, 0.5f}}) {
        for (auto& s : Star(at.x, at.y, 0.07f, YELLOW)) d.push_back(std::move(s));
    }
    return d;
}

Drawing Brazil() {
    return {Box(0, 0, 1, 1, GREEN), {{{0.5f, 0.9f}, {0.92f, 0.5f}, {0.5f, 0.1f}, {0.08f, 0.5f}}, YELLOW},
            {V::Ellipse(0.5f, 0.5f, 0.15f, 0.22f), BLUE}, V::Line({0.3f, 0.52f}, {0.7f, 0.44f}, 0.04f, WHITE)};
}

// The crescent is a white disk with a smaller red one over it. Both end at x 0.58 (0.38 + 0.2 and
// 0.42 + 0.16), so the white is 0.08 wide on the left and tapers to nothing on the right.
Drawing Turkey() {
    Drawing d{Box(0, 0, 1, 1, RED), {V::Ellipse(0.38f, 0.5f, 0.2f, 0.3f), WHITE}, {V::Ellipse(0.42f, 0.5f, 0.16f, 0.24f), RED}};
    for (auto& s : Star(0.62f, 0.5f, 0.12f, WHITE)) d.push_back(std::move(s));
    return d;
}

// The middle band is twice as high as the outer ones, so Horizontal with its equal thirds doesn't
// fit.
Drawing Spain() {
    return {Box(0, 0.75f, 1, 1, RED), Box(0, 0.25f, 1, 0.76f, YELLOW), Box(0, 0, 1, 0.26f, RED),
            V::Rounded(0.22f, 0.38f, 0.34f, 0.62f, 0.03f, Color::Rgb(170, 21, 27))};
}

}  // namespace

std::map<std::string, std::string> RegisterAll() {
    const std::vector<std::pair<std::string, Drawing>> flags = {
        {"us", UnitedStates()},
        {"de", Horizontal(BLACK, Color::Rgb(221, 0, 0), YELLOW)},
        {"fr", Vertical(BLUE, WHITE, RED)},
        {"gb", Britain()},
        {"jp", Japan()},
        {"kr", Korea()},
        {"cn", China()},
        {"ru", Horizontal(WHITE, Color::Rgb(0, 57, 166), Color::Rgb(213, 43, 30))},
        {"br", Brazil()},
        {"it", Vertical(GREEN, WHITE, RED)},
        {"es", Spain()},
        {"tr", Turkey()},
    };
    std::map<std::string, std::string> atlas;
    for (const auto& [code, drawing] : flags) {
        // The registered name and the atlas value must be the same string: "de" leads to
        // "flag_de".
        const std::string sprite = "flag_" + code;
        V::Register(sprite, drawing);
        atlas[code] = sprite;
    }
    return atlas;
}

}  // namespace Ondara::Panels::Leaderboard::FlagSprites
