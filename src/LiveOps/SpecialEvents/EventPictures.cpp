/*
 * Draws the events' badges and pack pictures out of flat shapes and registers them as vector
 * sprites under string keys. Coordinates span a unit square with y growing upwards, and shapes
 * pushed later lie over earlier ones, so the order of the push_back calls is part of each picture.
 * RegisterAll walks the LOOKS table, and Badge turns each row into a big and a small picture,
 * calling the row's mark function once the discs are down. The gift, wheel, turret and solar
 * pictures are composed separately and registered beside them.
 */
#include "LiveOps/SpecialEvents/EventPictures.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Engine/UI/VectorSprites.h"

namespace Ondara::EventPictures {

namespace {

using Engine::Color;
using Engine::Vector2;
using V = Engine::VectorSprites;
using Shape = V::Shape;
using Drawing = V::Drawing;

constexpr float PI = std::numbers::pi_v<float>;

struct Palette {
    Color ribbon;  // the badge's ring
    Color face;    // its disc
    Color mark;    // what sits on it
};

// A wrapped present with a bow: the Christmas mark.
void Gift(Drawing& d, float cx, float cy, float s, Color box, Color ribbon) {
    // Sizes are multiples of s around (cx, cy). The box ends at 0.55s and the lid starts at 0.45s,
    // so the two overlap and leave no gap. The bow's tips reach 1.3s, which makes the picture
    // taller above the centre than below it.
    d.push_back(V::Rounded(cx - s, cy - s, cx + s, cy + s * 0.55f, s * 0.08f, box));
    d.push_back(V::Rounded(cx - s * 1.1f, cy + s * 0.45f, cx + s * 1.1f, cy + s * 0.85f, s * 0.08f, box));
    d.push_back(V::Rounded(cx - s * 0.14f, cy - s, cx + s * 0.14f, cy + s * 0.85f, 0, ribbon));
    d.push_back({{{cx, cy + s * 0.85f}, {cx - s * 0.7f, cy + s * 1.3f}, {cx - s * 0.55f, cy + s * 0.85f}}, ribbon});
    d.push_back({{{cx, cy + s * 0.85f}, {cx + s * 0.55f, cy + s * 0.85f}, {cx + s * 0.7f, cy + s * 1.3f}}, ribbon});
}

// A heart of two discs and a point: Valentine.
void Heart(Drawing& d, float cx, float cy, float s, Color color) {
    // The two discs overlap around the middle, from about 0.02s to 0.48s above cy. The top corner
    // of the point below sits at 0.3s, inside that overlap, so the three shapes join without a
    // hole.
    d.push_back(V::Disc(cx - s * 0.5f, cy + s * 0.25f, s * 0.55f, color));
    d.push_back(V::Disc(cx + s * 0.5f, cy + s * 0.25f, s * 0.55f, color));
    d.push_back({{{cx - s * 1.03f, cy + s * 0.05f}, {cx, cy - s * 1.1f}, {cx + s * 1.03f, cy + s * 0.05f}, {cx, cy + s * 0.3f}}, color});
}

// A pumpkin with a stem and a carved face: Halloween.
void Pumpkin(Drawing& d, float cx, float cy, float s, Color body, Color glow) {
    // The stem goes first so that the body hides its foot: it runs from 0.6s to 1.0s, and the
    // middle ellipse covers it up to 0.8s.
    d.push_back(V::Rounded(cx - s * 0.08f, cy + s * 0.6f, cx + s * 0.08f, cy + s * 1.0f, s * 0.04f, Color::Rgb(90, 140, 60)));
    d.push_back({V::Ellipse(cx - s * 0.45f, cy, s * 0.55f, s * 0.75f), body});
    d.push_back({V::Ellipse(cx + s * 0.45f, cy, s * 0.55f, s * 0.75f), body});
    d.push_back({V::Ellipse(cx, cy, s * 0.6f, s * 0.8f), body});
    // Eyes and mouth come after the three body ellipses, or these would cover them. The mouth is
    // wider at its upper edge, which makes it a grin.
    d.push_back({{{cx - s * 0.45f, cy + s * 0.1f}, {cx - s * 0.15f, cy + s * 0.1f}, {cx - s * 0.3f, cy + s * 0.4f}}, glow});
    d.push_back({{{cx + s * 0.15f, cy + s * 0.1f}, {cx + s * 0.45f, cy + s * 0.1f}, {cx + s * 0.3f, cy + s * 0.4f}}, glow});
    d.push_back({{{cx - s * 0.5f, cy - s * 0.25f}, {cx + s * 0.5f, cy - s * 0.25f}, {cx + s * 0.3f, cy - s * 0.45f}, {cx - s * 0.3f, cy - s * 0.45f}}, glow});
}

// A painted egg: Easter.
void Egg(Drawing& d, float cx, float cy, float s, Color shell, Color band) {
    d.push_back({V::Ellipse(cx, cy, s * 0.7f, s * 0.95f), shell});
    // The band's half width of 0.68s stays just inside the shell, which is about 0.69s wide at the
    // band's edges, so nothing sticks out.
    d.push_back(V::Rounded(cx - s * 0.68f, cy - s * 0.12f, cx + s * 0.68f, cy + s * 0.12f, s * 0.05f, band));
    for (float x : {-0.35f, 0.0f, 0.35f}) d.push_back(V::Disc(cx + x * s, cy + s * 0.42f, s * 0.09f, band));
}

// A round badge with a scalloped ring, a lighter disc and the event's mark.
Drawing Badge(const Palette& p, void (*mark)(Drawing&, const Palette&), bool withLabel) {
    // The mark is called without a null check, so every row of LOOKS needs one.
    Drawing d;
    for (int i = 0; i < 12; ++i) {
        // Twelve discs stand 30 degrees apart. Their centres lie 0.4 from the middle and their
        // radius is 0.1, so the scallops reach 0.5 and just touch the edge of the unit square; a
        // larger value would leave it.
        const float a = static_cast<float>(i) * PI / 6;
        d.push_back(V::Disc(0.5f + 0.4f * std::cos(a), 0.5f + 0.4f * std::sin(a), 0.1f, p.ribbon));
    }
    d.push_back(V::Disc(0.5f, 0.5f, 0.42f, p.ribbon));
    // The face is 0.06 smaller than the ribbon disc under it, and that difference is the plain
    // part of the ring. Marks should fit within its radius of 0.36.
    d.push_back(V::Disc(0.5f, 0.5f, 0.36f, p.face));
    mark(d, p);
    if (withLabel) {
        // A "%" tag: the badge offers a discount.
        d.push_back(V::Rounded(0.58f, 0.06f, 0.98f, 0.3f, 0.06f, Color::Rgb(230, 50, 60)));
        d.push_back(V::Disc(0.69f, 0.22f, 0.04f, Color::white()));
        d.push_back(V::Disc(0.87f, 0.14f, 0.04f, Color::white()));
        d.push_back(V::Line({0.68f, 0.11f}, {0.88f, 0.25f}, 0.03f, Color::white()));
    }
    return d;
}

// The centre is a little below 0.5 because the bow rises higher than the box descends: with s =
// 0.17 the gift runs from 0.29 to about 0.68.
void GiftMark(Drawing& d, const Palette& p) { Gift(d, 0.5f, 0.46f, 0.17f, p.mark, Color::Rgb(255, 214, 70)); }
void HeartMark(Drawing& d, const Palette& p) { Heart(d, 0.5f, 0.5f, 0.2f, p.mark); }
void PumpkinMark(Drawing& d, const Palette& p) { Pumpkin(d, 0.5f, 0.46f, 0.24f, p.mark, Color::Rgb(255, 230, 90)); }
void EggMark(Drawing& d, const Palette& p) { Egg(d, 0.5f, 0.5f, 0.24f, p.mark, Color::Rgb(255, 120, 190)); }
void StarMark(Drawing& d, const Palette& p) {
    for (int i = 0; i < 5; ++i) {
        // The first ray points straight up and the others follow every 72 degrees. Each is a kite
        // from the centre, with its tip at 0.26 and its shoulders at 0.26 * 0.45 = 0.117, turned
        // 0.35 radians to either side. Neighbouring kites therefore meet only at the centre.
        const float a = PI / 2 + static_cast<float>(i) * 2 * PI / 5;
        d.push_back({{{0.5f, 0.5f}, {0.5f + 0.26f * std::cos(a - 0.35f) * 0.45f, 0.5f + 0.26f * std::sin(a - 0.35f) * 0.45f},
                      {0.5f + 0.26f * std::cos(a), 0.5f + 0.26f * std::sin(a)},
                      {0.5f + 0.26f * std::cos(a + 0.35f) * 0.45f, 0.5f + 0.26f * std::sin(a + 0.35f) * 0.45f}},
                     p.mark});
    }
}

// One row per event. The name becomes part of both picture keys, so it must be spelled as the
// callers of BigBadge and SmallBadge spell it.
struct EventLook {
    const char* name;
    Palette palette;
    void (*mark)(Drawing&, const Palette&);
};

// The colours stand in Palette's order: ribbon, face, mark. A new row is enough to get both badges
// registered.
const EventLook LOOKS[] = {
    {"Christmas", {Color::Rgb(200, 40, 50), Color::Rgb(245, 245, 250), Color::Rgb(40, 150, 80)}, GiftMark},
    {"Valentine", {Color::Rgb(230, 80, 130), Color::Rgb(255, 235, 240), Color::Rgb(220, 40, 80)}, HeartMark},
    {"Halloween", {Color::Rgb(90, 50, 140), Color::Rgb(40, 30, 60), Color::Rgb(250, 140, 30)}, PumpkinMark},
    {"Easter", {Color::Rgb(120, 200, 120), Color::Rgb(250, 250, 220), Color::Rgb(140, 190, 255)}, EggMark},
    {"StarterPacks", {Color::Rgb(60, 120, 230), Color::Rgb(20, 30, 70), Color::Rgb(255, 206, 64)}, StarMark},
};

// The meteor turret: a dome on a base with two barrels.
void Turret(Drawing& d, float cx, float cy, float s) {
    // The barrels come first so that the dome covers their lower ends; the base then covers the
    // bottom of the dome.
    d.push_back(V::Line({cx - s * 0.15f, cy + s * 0.2f}, {cx - s * 0.55f, cy + s * 0.95f}, s * 0.14f, Color::Rgb(60, 64, 80)));
    d.push_back(V::Line({cx + s * 0.05f, cy + s * 0.2f}, {cx - s * 0.3f, cy + s * 1.0f}, s * 0.14f, Color::Rgb(60, 64, 80)));
    d.push_back({V::Ellipse(cx, cy + s * 0.15f, s * 0.55f, s * 0.5f), Color::Rgb(200, 205, 215)});
    d.push_back(V::Rounded(cx - s * 0.8f, cy - s * 0.65f, cx + s * 0.8f, cy - s * 0.2f, s * 0.1f, Color::Rgb(90, 95, 110)));
    d.push_back(V::Rounded(cx - s * 0.8f, cy - s * 0.35f, cx + s * 0.8f, cy - s * 0.25f, 0, Color::Rgb(255, 170, 40)));
}

// An advanced solar panel: a tilted blue grid on a stand under a sun.
void Solar(Drawing& d, float cx, float cy, float s) {
    d.push_back(V::Disc(cx + s * 0.55f, cy + s * 0.7f, s * 0.28f, Color::Rgb(255, 206, 64)));
    d.push_back(V::Line({cx, cy - s * 0.3f}, {cx, cy - s * 0.85f}, s * 0.14f, Color::Rgb(90, 95, 110)));
    // The corners run a, b along the wide lower edge and c, e back along the narrower upper one,
    // which gives the outline its order and the panel its tilt.
    const Vector2 a{cx - s * 0.85f, cy - s * 0.35f}, b{cx + s * 0.85f, cy - s * 0.35f}, c{cx + s * 0.55f, cy + s * 0.45f}, e{cx - s * 0.55f, cy + s * 0.45f};
    d.push_back({{a, b, c, e}, Color::Rgb(40, 90, 200)});
    // Two lines each way cut the panel into three by three cells. Joining equal fractions of
    // opposite edges keeps the lines in perspective: at 0.33 the upright line starts 0.29s left of
    // the centre and ends 0.19s left of it.
    for (float t : {0.33f, 0.66f}) {
        d.push_back(V::Line(Vector2::Lerp(a, b, t), Vector2::Lerp(e, c, t), s * 0.04f, Color::Rgb(150, 200, 255)));
        d.push_back(V::Line(Vector2::Lerp(a, e, t), Vector2::Lerp(b, c, t), s * 0.04f, Color::Rgb(150, 200, 255)));
    }
}

// The wheel of fortune: coloured slices round a hub, with a pointer on top.
Drawing Wheel() {
    const Color slices[] = {Color::Rgb(230, 60, 70), Color::Rgb(255, 206, 64), Color::Rgb(60, 190, 110), Color::Rgb(70, 140, 240)};
    Drawing d;
    d.push_back(V::Disc(0.5f, 0.46f, 0.44f, Color::Rgb(250, 250, 255)));
    constexpr int SLICES = 8;
    for (int i = 0; i < SLICES; ++i) {
        // Each slice spans 45 degrees. Slice 1 runs from 45 to 90 degrees, and its end is the
        // start of slice 2, so no gap shows.
        const float a0 = static_cast<float>(i) * 2 * PI / SLICES, a1 = static_cast<float>(i + 1) * 2 * PI / SLICES;
        std::vector<Vector2> slice = {{0.5f, 0.46f}};
        // Five points in four steps of 11.25 degrees approximate the arc; with the centre they
        // make a fan of six points.
        for (int k = 0; k <= 4; ++k) {
            const float a = a0 + (a1 - a0) * static_cast<float>(k) / 4;
            slice.push_back({0.5f + 0.4f * std::cos(a), 0.46f + 0.4f * std::sin(a)});
        }
        // Four colours over eight slices give opposite slices the same colour. The modulus must
        // match the length of the colour array.
        d.push_back({slice, slices[i % 4]});
    }
    d.push_back(V::Disc(0.5f, 0.46f, 0.08f, Color::Rgb(250, 250, 255)));
    // The pointer's tip at 0.8 reaches into the slices, whose top is at 0.86, so it has to be
    // drawn after them.
    d.push_back({{{0.42f, 0.98f}, {0.58f, 0.98f}, {0.5f, 0.8f}}, Color::Rgb(200, 40, 50)});
    return d;
}

}  // namespace

// The name goes into the key unchanged and is not checked against LOOKS: "Easter" gives
// "events/Easter_badge_big", and an unlisted name still gives a key, but one that RegisterAll does
// not fill.
std::string BigBadge(const std::string& eventName) { return "events/" + eventName + "_badge_big"; }
std::string SmallBadge(const std::string& eventName) { return "events/" + eventName + "_badge_small"; }

// The two badges of an event differ only in the discount tag, not in their geometry; "big" and
// "small" refer to the key.
void RegisterAll() {
    for (const EventLook& look : LOOKS) {
        V::Register(BigBadge(look.name), Badge(look.palette, look.mark, true));
        V::Register(SmallBadge(look.name), Badge(look.palette, look.mark, false));
    }
    Drawing gift;
    Gift(gift, 0.5f, 0.42f, 0.32f, Color::Rgb(200, 40, 50), Color::Rgb(255, 214, 70));
    V::Register(GIFT, gift);
    V::Register(WHEEL, Wheel());
    Drawing turret;
    Turret(turret, 0.5f, 0.45f, 0.42f);
    V::Register(TURRET_PACK, turret);
    Drawing solar;
    Solar(solar, 0.5f, 0.45f, 0.42f);
    V::Register(SOLAR_PACK, solar);
}

}  // namespace Ondara::EventPictures
