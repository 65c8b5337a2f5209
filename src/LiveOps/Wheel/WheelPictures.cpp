/*
 * Draws the wheel's artwork from filled outlines in a unit square, with y pointing up, and stores
 * it by name for images to use. RegisterAll stores four fixed pictures under the header's names.
 * Wedge builds a slice the first time its angle is asked for and afterwards finds it by name.
 * Wedge and WedgeWidthShare clamp the angle alike, so a wedge drawn in a rectangle of that width
 * share keeps a round arc.
 */
#include "LiveOps/Wheel/WheelPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Text/TextUtil.h"
#include "Engine/UI/VectorSprites.h"

namespace Ondara::WheelOfFortune::WheelPictures {

namespace {

using Engine::Color;
using Engine::Vector2;
using V = Engine::VectorSprites;
using Drawing = V::Drawing;

constexpr float PI = std::numbers::pi_v<float>;

float Radians(float degrees) { return degrees * PI / 180; }

// Studded gold ring round a dark disc: the wheel's frame.
Drawing Rim() {
    Drawing d;
    d.push_back(V::Disc(0.5f, 0.5f, 0.5f, Color::Rgb(150, 96, 20)));
    d.push_back(V::Disc(0.5f, 0.5f, 0.47f, Color::Rgb(255, 200, 70)));
    d.push_back(V::Disc(0.5f, 0.5f, 0.43f, Color::Rgb(40, 16, 50)));
    for (int i = 0; i < 24; ++i) {
        const float a = Radians(static_cast<float>(i) * 15);
        // Sine goes to x and cosine to y, so stud 0 is at the top. Studs reach from 0.439 to
        // 0.463, inside the gold band between 0.43 and 0.47.
        d.push_back(V::Disc(0.5f + 0.451f * std::sin(a), 0.5f + 0.451f * std::cos(a), 0.012f, i % 2 == 0 ? Color::white() : Color::Rgb(255, 120, 60)));
    }
    return d;
}

Drawing Hub() {
    Drawing d;
    d.push_back(V::Disc(0.5f, 0.5f, 0.5f, Color::Rgb(150, 96, 20)));
    d.push_back(V::Disc(0.5f, 0.5f, 0.42f, Color::Rgb(255, 206, 64)));
    d.push_back(V::Disc(0.44f, 0.56f, 0.14f, Color::Rgb(255, 240, 180)));
    return d;
}

// Points down onto the top of the wheel.
Drawing Pointer() {
    Drawing d;
    d.push_back({{{0.5f, 0.0f}, {0.06f, 0.72f}, {0.5f, 1.0f}, {0.94f, 0.72f}}, Color::Rgb(150, 96, 20)});
    d.push_back({{{0.5f, 0.12f}, {0.17f, 0.7f}, {0.5f, 0.9f}, {0.83f, 0.7f}}, Color::Rgb(235, 40, 60)});
    d.push_back(V::Disc(0.5f, 0.68f, 0.1f, Color::Rgb(255, 220, 120)));
    return d;
}

// Two arrows chasing each other round: one more spin.
Drawing Spin() {
    Drawing d;
    const Color arrow = Color::Rgb(120, 235, 255);
    for (int half = 0; half < 2; ++half) {
        const float from = static_cast<float>(half) * 180 + 20;
        for (int k = 0; k < 6; ++k) {
            const float a0 = Radians(from + static_cast<float>(k) * 22);
            // The extra 2 degrees overlap the next piece and hide the seam: piece 0 of the first
            // arrow runs from 20 to 44, piece 1 starts at 42.
            const float a1 = Radians(from + static_cast<float>(k + 1) * 22 + 2);
            d.push_back({{{0.5f + 0.3f * std::cos(a0), 0.5f + 0.3f * std::sin(a0)},
                          {0.5f + 0.42f * std::cos(a0), 0.5f + 0.42f * std::sin(a0)},
                          {0.5f + 0.42f * std::cos(a1), 0.5f + 0.42f * std::sin(a1)},
                          {0.5f + 0.3f * std::cos(a1), 0.5f + 0.3f * std::sin(a1)}},
                         arrow});
        }
        // The head's base sits where the last piece ends, 154 degrees for the first arrow. Its
        // point lands near 178, short of the second arrow's start at 200.
        const float tip = Radians(from + 6 * 22 + 2);
        const Vector2 c{0.5f + 0.36f * std::cos(tip), 0.5f + 0.36f * std::sin(tip)};
        const Vector2 along{-std::sin(tip), std::cos(tip)};
        const Vector2 out{std::cos(tip), std::sin(tip)};
        d.push_back({{{c.x + out.x * 0.13f, c.y + out.y * 0.13f}, {c.x + along.x * 0.16f, c.y + along.y * 0.16f},
                      {c.x - out.x * 0.13f, c.y - out.y * 0.13f}},
                     arrow});
    }
    return d;
}

}  // namespace

float WedgeWidthShare(int degrees) {
    const float half = static_cast<float>(std::clamp(degrees, 1, 180)) / 2;
    // This is the chord of the slice at radius 1: 45 degrees gives 2 * sin(22.5) = 0.765.
    return half >= 90 ? 2.0f : 2 * std::sin(Radians(half));
}

std::string Wedge(int degrees) {
    // The clamped angle goes into the name, so 0 and 1 share one picture, as do 180 and anything
    // above.
    const int angle = std::clamp(degrees, 1, 180);
    std::string id = Engine::Text::Concat({"wheel/wedge_", std::to_string(angle)});
    if (V::Find(id) != nullptr) return id;
    // In the unit square: the tip at (0.5, 0), the arc of radius 1 (the square's height) at the top.
    const float half = static_cast<float>(angle) / 2;
    const float width = WedgeWidthShare(angle);
    std::vector<Vector2> outline{{0.5f, 0}};
    const int steps = std::max(2, angle / 4);
    for (int k = 0; k <= steps; ++k) {
        const float a = Radians(-half + static_cast<float>(angle) * static_cast<float>(k) / static_cast<float>(steps));
        // Dividing by the width stretches the arc's ends to x = 0 and 1; for 45 degrees, 0.383 /
        // 0.765 is 0.5 either side of the middle.
        outline.push_back({0.5f + std::sin(a) / width, std::cos(a)});
    }
    V::Register(id, {{outline, Color::white()}});
    return id;
}

void RegisterAll() {
    V::Register(RIM, Rim());
    V::Register(HUB, Hub());
    V::Register(POINTER, Pointer());
    V::Register(SPIN, Spin());
}

}  // namespace Ondara::WheelOfFortune::WheelPictures
