/*
 * Draws the fast-forward pictures as lists of flat shapes in a unit square, with y upwards and
 * (0.5, 0.5) in the middle. Later shapes cover earlier ones, so each list runs from the back to
 * the front. RegisterAll files every drawing under its sprite name, and the panels refer to the
 * pictures by those names alone.
 */
#include "Interface/FastForward/FastForwardSprites.h"

#include <cmath>

#include "Engine/UI/VectorSprites.h"

namespace Ondara::FastForwardSprites {

namespace {

using Engine::Color;
using Engine::Vector2;
using V = Engine::VectorSprites;

constexpr float PI = 3.14159265f;

// The step's colour rims the face; one to three marks stand for the hours.
V::Drawing Clock(Color rim, int marks) {
    // Three discs of shrinking radius: what stays visible of the first is the coloured rim, of the
    // second a pale band, of the third the dial.
    V::Drawing drawing = {V::Disc(0.5f, 0.5f, 0.48f, rim), V::Disc(0.5f, 0.5f, 0.40f, Color::Rgb(245, 247, 255)),
                          V::Disc(0.5f, 0.5f, 0.36f, Color::Rgb(226, 232, 250))};
    for (int hour = 0; hour < 12; ++hour) {
        const float angle = static_cast<float>(hour) * PI / 6;
        // Every third tick starts further in and is thicker, which marks the quarters at 0, 90,
        // 180 and 270 degrees. All ticks end at 0.35, just inside the dial's 0.36.
        const float inner = hour % 3 == 0 ? 0.27f : 0.31f;
        drawing.push_back(V::Line({0.5f + inner * std::cos(angle), 0.5f + inner * std::sin(angle)},
                              {0.5f + 0.35f * std::cos(angle), 0.5f + 0.35f * std::sin(angle)}, hour % 3 == 0 ? 0.035f : 0.02f,
                              Color::Rgb(60, 70, 110)));
    }
    for (int mark = 0; mark < marks; ++mark) {
        // Centres the row of marks for any count: three sit at x 0.41, 0.50 and 0.59, two at 0.455
        // and 0.545.
        drawing.push_back(V::Disc(0.5f + (static_cast<float>(mark) - static_cast<float>(marks - 1) / 2) * 0.09f, 0.30f, 0.03f, rim));
    }
    return drawing;
}

// Speed lines trailing to the left, more for a longer jump.
V::Drawing Tail(Color color, int lines) {
    V::Drawing drawing;
    for (int line = 0; line < lines; ++line) {
        const float y = 0.5f + (static_cast<float>(line) - static_cast<float>(lines - 1) / 2) * 0.2f;
        // The division is between integers. Three lines start at 0.18, 0.10 and 0.18, so the
        // middle one is longest; two lines start at 0.10 and 0.18.
        const float start = 0.1f + 0.08f * static_cast<float>(std::abs(line - (lines - 1) / 2));
        drawing.push_back({V::RoundedBox(start, y - 0.045f, 0.95f, y + 0.045f, 0.045f, 0.045f), color});
    }
    return drawing;
}

V::Drawing Hand() {
    // Both hands are one picture and turn together. They meet at (0.5, 0.5), which must stay the
    // picture's centre or the hand would wobble as it turns.
    return {V::Line({0.5f, 0.5f}, {0.5f, 0.83f}, 0.05f, Color::Rgb(40, 48, 90)), V::Line({0.5f, 0.5f}, {0.68f, 0.5f}, 0.06f, Color::Rgb(40, 48, 90)),
            V::Disc(0.5f, 0.5f, 0.05f, Color::Rgb(255, 120, 60))};
}

V::Drawing Check(bool active) {
    if (!active) return {V::Disc(0.5f, 0.5f, 0.46f, Color::Rgb(90, 100, 140)), V::Disc(0.5f, 0.5f, 0.36f, Color::Rgb(40, 52, 96))};
    // The two white strokes overlap near (0.42, 0.32), which closes the corner of the tick.
    return {V::Disc(0.5f, 0.5f, 0.46f, Color::Rgb(40, 150, 80)), V::Disc(0.5f, 0.5f, 0.40f, Color::Rgb(70, 200, 110)),
            V::Line({0.26f, 0.52f}, {0.44f, 0.32f}, 0.11f, Color::Rgb(255, 255, 255)), V::Line({0.40f, 0.32f}, {0.76f, 0.70f}, 0.11f, Color::Rgb(255, 255, 255))};
}

V::Drawing Crown(bool lit) {
    // Only the colours depend on lit, so swapping the two crowns does not change the outline.
    const Color body = lit ? Color::Rgb(255, 206, 64) : Color::Rgb(130, 136, 160);
    const Color jewel = lit ? Color::Rgb(220, 60, 90) : Color::Rgb(90, 96, 120);
    return {{V::RoundedBox(0.14f, 0.18f, 0.86f, 0.42f, 0.04f, 0.04f), body},
            {{{0.14f, 0.40f}, {0.30f, 0.40f}, {0.10f, 0.80f}}, body},
            {{{0.38f, 0.40f}, {0.62f, 0.40f}, {0.50f, 0.86f}}, body},
            {{{0.70f, 0.40f}, {0.86f, 0.40f}, {0.90f, 0.80f}}, body},
            V::Disc(0.5f, 0.30f, 0.07f, jewel)};
}

// Beads winding into the middle: turning, it reads as a portal's pull.
V::Drawing Swirl() {
    V::Drawing drawing = {V::Disc(0.5f, 0.5f, 0.48f, Color::Rgb(60, 40, 130)), V::Disc(0.5f, 0.5f, 0.40f, Color::Rgb(90, 60, 180))};
    for (int bead = 0; bead < 18; ++bead) {
        // t runs from 0 to 17/18 while the angle covers almost one and a half turns. The distance
        // from the middle falls from 0.40 to 0.06 and the bead's radius from 0.065 to about 0.018.
        const float t = static_cast<float>(bead) / 18;
        const float angle = t * 3 * PI;
        const float r = 0.36f * (1 - t) + 0.04f;
        drawing.push_back(V::Disc(0.5f + r * std::cos(angle), 0.5f + r * std::sin(angle), 0.05f * (1 - t) + 0.015f, Color::Rgb(190, 150, 255)));
    }
    drawing.push_back(V::Disc(0.5f, 0.5f, 0.07f, Color::Rgb(245, 240, 255)));
    return drawing;
}

}  // namespace

// One colour per step is shared by its clock and its tail. The third step, named 4H, gets three
// marks and three lines.
void RegisterAll() {
    const Color oneHour = Color::Rgb(90, 225, 255);
    const Color twoHours = Color::Rgb(255, 190, 60);
    const Color fourHours = Color::Rgb(200, 110, 255);
    V::Register(CLOCK_1H, Clock(oneHour, 1));
    V::Register(CLOCK_2H, Clock(twoHours, 2));
    V::Register(CLOCK_4H, Clock(fourHours, 3));
    V::Register(TAIL_1H, Tail(oneHour, 1));
    V::Register(TAIL_2H, Tail(twoHours, 2));
    V::Register(TAIL_4H, Tail(fourHours, 3));
    V::Register(HAND, Hand());
    V::Register(CHECK_ACTIVE, Check(true));
    V::Register(CHECK_DISABLED, Check(false));
    V::Register(PREMIUM, Crown(true));
    V::Register(PREMIUM_DISABLED, Crown(false));
    V::Register(SWIRL, Swirl());
}

}  // namespace Ondara::FastForwardSprites
