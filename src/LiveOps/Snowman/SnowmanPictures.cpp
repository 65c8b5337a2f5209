/*
 * Draws the snowman event's flat art from simple shapes in a unit square whose y grows upward, and
 * registers each drawing under a sprite name that images refer to later. One figure routine serves
 * both palettes and the four stages, so a lit icon and its grey twin share the same outline.
 * Shapes are painted in list order, so shadows and frames are pushed before what covers them.
 */
#include "LiveOps/Snowman/SnowmanPictures.h"

#include "Engine/Text/TextUtil.h"
#include "Engine/UI/VectorSprites.h"

namespace Ondara::Snowman::SnowmanPictures {

namespace {

using Engine::Color;
using V = Engine::VectorSprites;
using Drawing = V::Drawing;

struct Tones {
    Color snow, shade, coal, carrot, hat, scarf, wood;
};

const Tones LIT{Color::Rgb(250, 252, 255), Color::Rgb(200, 220, 240), Color::Rgb(40, 40, 50), Color::Rgb(255, 140, 40),
                Color::Rgb(40, 40, 60), Color::Rgb(220, 40, 60), Color::Rgb(130, 80, 40)};
const Tones GREY{Color::Rgb(120, 128, 150), Color::Rgb(100, 106, 128), Color::Rgb(80, 84, 100), Color::Rgb(110, 114, 134),
                 Color::Rgb(84, 88, 108), Color::Rgb(104, 108, 128), Color::Rgb(96, 100, 120)};

// Bottom ball, body with arms, head with its face, then the hat and scarf.
Drawing Figure(int stage, const Tones& t) {
    Drawing d;
    // The snow disc is smaller and shifted up and left by 0.01, so 0.18 plus about 0.014 still
    // fits inside the 0.2 shade disc, and a crescent of shade stays at the lower right.
    d.push_back(V::Disc(0.5f, 0.22f, 0.2f, t.shade));
    d.push_back(V::Disc(0.49f, 0.23f, 0.18f, t.snow));
    // The checks add up rather than exclude each other: stage 2 draws the base, the body and the
    // head, but no scarf or hat.
    if (stage >= 1) {
        d.push_back(V::Line({0.36f, 0.5f}, {0.12f, 0.62f}, 0.025f, t.wood));
        d.push_back(V::Line({0.64f, 0.5f}, {0.88f, 0.62f}, 0.025f, t.wood));
        d.push_back(V::Disc(0.5f, 0.5f, 0.15f, t.shade));
        d.push_back(V::Disc(0.49f, 0.51f, 0.135f, t.snow));
        for (float y : {0.55f, 0.49f, 0.43f}) d.push_back(V::Disc(0.5f, y, 0.017f, t.coal));
    }
    if (stage >= 2) {
        d.push_back(V::Disc(0.5f, 0.73f, 0.11f, t.shade));
        d.push_back(V::Disc(0.49f, 0.74f, 0.1f, t.snow));
        d.push_back(V::Disc(0.46f, 0.77f, 0.015f, t.coal));
        d.push_back(V::Disc(0.54f, 0.77f, 0.015f, t.coal));
        d.push_back({{{0.5f, 0.74f}, {0.64f, 0.715f}, {0.5f, 0.715f}}, t.carrot});
    }
    if (stage >= 3) {
        d.push_back(V::Rounded(0.36f, 0.6f, 0.64f, 0.65f, 0.02f, t.scarf));
        d.push_back(V::Rounded(0.55f, 0.52f, 0.61f, 0.63f, 0.02f, t.scarf));
        d.push_back(V::Rounded(0.36f, 0.82f, 0.64f, 0.85f, 0.01f, t.hat));
        d.push_back(V::Rounded(0.41f, 0.84f, 0.59f, 0.97f, 0.01f, t.hat));
        d.push_back(V::Rounded(0.41f, 0.86f, 0.59f, 0.88f, 0.0f, t.scarf));
    }
    return d;
}

Drawing Chest() {
    Drawing d;
    // The gems come first so that the box, whose top edge is at 0.58, hides their lower parts;
    // this one spans 0.52 to 0.72.
    d.push_back(V::Disc(0.36f, 0.62f, 0.1f, Color::Rgb(90, 225, 255)));
    d.push_back(V::Disc(0.56f, 0.66f, 0.12f, Color::Rgb(150, 120, 255)));
    d.push_back(V::Disc(0.7f, 0.6f, 0.08f, Color::Rgb(90, 225, 255)));
    d.push_back(V::Rounded(0.12f, 0.12f, 0.88f, 0.58f, 0.05f, Color::Rgb(150, 80, 30)));
    d.push_back(V::Rounded(0.12f, 0.46f, 0.88f, 0.58f, 0.03f, Color::Rgb(255, 200, 70)));
    d.push_back(V::Rounded(0.2f, 0.12f, 0.28f, 0.58f, 0.0f, Color::Rgb(255, 200, 70)));
    d.push_back(V::Rounded(0.72f, 0.12f, 0.8f, 0.58f, 0.0f, Color::Rgb(255, 200, 70)));
    d.push_back(V::Rounded(0.44f, 0.3f, 0.56f, 0.46f, 0.02f, Color::Rgb(255, 240, 180)));
    return d;
}

Drawing Row(Color fill, Color edge) {
    // The fill is inset by 0.006 across and 0.03 up: on an 860 by 180 row that is about 5 units on
    // each side, an even border.
    return {V::Rounded(0, 0, 1, 1, 0.12f, edge), V::Rounded(0.006f, 0.03f, 0.994f, 0.97f, 0.11f, fill)};
}

}  // namespace

std::string StageIcon(int stage, bool lit) {
    return Engine::Text::Concat({"snowman/stage", std::to_string(stage), lit ? "_lit" : "_grey"});
}

void RegisterAll() {
    for (int stage = 0; stage < 4; ++stage) {
        V::Register(StageIcon(stage, true), Figure(stage, LIT));
        V::Register(StageIcon(stage, false), Figure(stage, GREY));
    }
    V::Register(CHEST, Chest());
    V::Register(ROW_BUILT, Row(Color::Rgb(40, 120, 90), Color::Rgb(120, 235, 170)));
    V::Register(ROW_NEXT, Row(Color::Rgb(40, 70, 130), Color::Rgb(255, 206, 64)));
    V::Register(ROW_LOCKED, Row(Color::Rgb(34, 40, 66), Color::Rgb(60, 68, 100)));
    V::Register(ROW_GLOW, {V::Rounded(0, 0, 1, 1, 0.14f, Color(1, 0.85f, 0.3f, 0.35f))});
}

}  // namespace Ondara::Snowman::SnowmanPictures
