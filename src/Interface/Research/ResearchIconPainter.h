#pragma once

#include <vector>

#include "Engine/UI/VectorSprites.h"

namespace Ondara::ResearchIconPainter {

// Where a motif lies in the icon's unit square: its own unit square moved to
// (x, y) and scaled by size.
struct Frame {
    float x = 0, y = 0, size = 1;
};

// Flat motifs the research pictures are composed of; each draws into the
// drawing, in its frame, y up.
class Painter {
public:
    Engine::VectorSprites::Drawing drawing;

    void Crystal(Frame f, Engine::Color face, Engine::Color light);
    void Pick(Frame f);
    void Rocket(Frame f, Engine::Color body, Engine::Color trim);
    void Flame(Frame f);
    void Astronaut(Frame f);
    void House(Frame f, Engine::Color roof);
    void Truck(Frame f, Engine::Color load);
    void Clock(Frame f);
    void Coin(Frame f);
    void Gem(Frame f);
    void Flask(Frame f);
    void Sun(Frame f);
    void Battery(Frame f);
    void Screen(Frame f);
    void Meteor(Frame f);
    void Portal(Frame f);
    void Dish(Frame f);
    void Moon(Frame f);
    void Leaf(Frame f, bool mirrored);
    void GlassDome(Frame f);
    void Cave(Frame f);
    void Gavel(Frame f);
    void Card(Frame f);
    void PushButton(Frame f);
    void Cursor(Frame f);
    // Arrows and marks.
    void ArrowUp(Frame f, Engine::Color color);
    void ArrowDown(Frame f, Engine::Color color);
    void Chevron(Frame f, Engine::Color color);
    void SpeedLines(Frame f, Engine::Color color);
    void CircleArrow(Frame f, Engine::Color color);
    void Plus(Frame f, Engine::Color color);
    void Sparkle(Frame f, Engine::Color color);
    void Bar(Frame f, Engine::Color color);
    // A ring round the whole icon.
    void Ring(Frame f, Engine::Color color, float width);

private:
    void Poly(Frame f, std::vector<Engine::Vector2> points, Engine::Color color);
    void Box(Frame f, float x0, float y0, float x1, float y1, Engine::Color color);
    void Round(Frame f, float x0, float y0, float x1, float y1, float r, Engine::Color color);
    void Ellipse(Frame f, float cx, float cy, float rx, float ry, Engine::Color color);
    void Stroke(Frame f, Engine::Vector2 a, Engine::Vector2 b, float w, Engine::Color color);
    void Arc(Frame f, float cx, float cy, float r, float w, float fromDegrees, float toDegrees, Engine::Color color);
};

}  // namespace Ondara::ResearchIconPainter
