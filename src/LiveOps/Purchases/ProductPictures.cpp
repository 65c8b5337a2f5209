/*
 * Draws the shop products' pictures from flat coloured shapes and says which picture belongs to
 * which store key. Each builder function returns a Drawing, a list of shapes in which a later one
 * covers an earlier one, so the order of the pushes decides what is in front. Coordinates are
 * fractions of the picture with y growing upwards, as the house shows with its roof at 0.94 and
 * its floor at 0.06. RegisterAll files the drawings under their sprite ids, while ForStoreKey only
 * returns an id, so the drawing behind that id exists once RegisterAll has run.
 */
#include "LiveOps/Purchases/ProductPictures.h"

#include <initializer_list>
#include <map>
#include <vector>

#include "Engine/UI/VectorSprites.h"

namespace Ondara::IAP::ProductPictures {

namespace {

using Engine::Color;
using Engine::Vector2;
using V = Engine::VectorSprites;
using Shape = V::Shape;
using Drawing = V::Drawing;

// Takes the points by value and moves them into the shape, so the brace lists below are not copied
// a second time. The points follow the outline in order.
Shape Poly(std::vector<Vector2> points, Color color) { return {std::move(points), color}; }
// The corners run round the edge from (x0, y0); listing them crosswise would give a bow tie
// instead of a rectangle.
Shape Box(float x0, float y0, float x1, float y1, Color color) { return Poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, color); }

// A cut gem centred at (cx, cy), s wide.
struct Gem {
    // s scales the whole unit square the gem is designed in, and the outline fills 0.92 of its
    // width: s = 0.50 gives a gem 0.46 wide.
    float cx, cy, s;
};

void AddGems(Drawing& d, std::initializer_list<Gem> gems) {
    for (const Gem& gem : gems) {
        // Maps a point of the gem's own unit square into the picture, with (0.5, 0.5) landing on
        // the centre. For a gem {0.5, 0.5, 0.4}, p(0.96, 0.62) becomes (0.684, 0.548).
        auto p = [&](float x, float y) { return Vector2{gem.cx + (x - 0.5f) * gem.s, gem.cy + (y - 0.5f) * gem.s}; };
        // The full outline comes first, tip down, because the two lighter facets lie inside it and
        // would be hidden if it followed them.
        d.push_back(
            Poly({p(0.5f, 0.04f), p(0.96f, 0.62f), p(0.78f, 0.88f), p(0.22f, 0.88f), p(0.04f, 0.62f)}, Color::Rgb(40, 150, 230)));
        // The middle facet runs from the tip up to y 0.62, where it shares its upper edge with the
        // facet pushed next, so no gap shows between them.
        d.push_back(Poly({p(0.5f, 0.04f), p(0.70f, 0.62f), p(0.30f, 0.62f)}, Color::Rgb(120, 230, 255)));
        d.push_back(Poly({p(0.30f, 0.62f), p(0.70f, 0.62f), p(0.62f, 0.88f), p(0.38f, 0.88f)}, Color::Rgb(190, 245, 255)));
    }
}

// Two thin diamonds crossing at the centre make a four-pointed star. r is the length of an arm and
// a quarter of it the half-width: r = 0.10 gives arms 0.05 thick at the middle.
void AddSparkle(Drawing& d, float cx, float cy, float r) {
    const Color white = Color::Rgb(255, 255, 255);
    d.push_back(Poly({{cx, cy + r}, {cx + r * 0.25f, cy}, {cx, cy - r}, {cx - r * 0.25f, cy}}, white));
    d.push_back(Poly({{cx - r, cy}, {cx, cy + r * 0.25f}, {cx + r, cy}, {cx, cy - r * 0.25f}}, white));
}

// The gem packs: gems in front of or inside their container, drawn in order.
Drawing Pile() {
    Drawing d;
    // The third gem goes last to sit in front: its tip reaches down to about 0.37, over the tops
    // of the lower two at about 0.46.
    AddGems(d, {{0.30f, 0.30f, 0.42f}, {0.70f, 0.30f, 0.42f}, {0.50f, 0.58f, 0.46f}});
    AddSparkle(d, 0.80f, 0.80f, 0.10f);
    return d;
}

Drawing Crate() {
    Drawing d;
    // Gems go in before the crate so that its front hides their tips. The first one reaches down
    // to about 0.50, below the crate's top edge at 0.60.
    AddGems(d, {{0.36f, 0.66f, 0.34f}, {0.64f, 0.68f, 0.34f}});
    d.insert(d.end(), {V::Rounded(0.10f, 0.08f, 0.90f, 0.60f, 0.05f, Color::Rgb(150, 90, 40)),
                       Box(0.10f, 0.30f, 0.90f, 0.38f, Color::Rgb(110, 62, 26)),
                       Box(0.46f, 0.08f, 0.54f, 0.60f, Color::Rgb(110, 62, 26))});
    AddSparkle(d, 0.84f, 0.86f, 0.09f);
    return d;
}

Drawing Cart() {
    Drawing d;
    AddGems(d, {{0.34f, 0.62f, 0.30f}, {0.58f, 0.66f, 0.32f}, {0.78f, 0.60f, 0.26f}});
    // The body follows the gems to cover their tips, and the light band follows the body. The
    // band's ends at 0.10 and 0.90 stay just inside the slanted sides, which stand at about 0.098
    // and 0.902 at the band's lower edge.
    d.insert(d.end(),
             {Poly({{0.06f, 0.56f}, {0.94f, 0.56f}, {0.82f, 0.24f}, {0.18f, 0.24f}}, Color::Rgb(120, 140, 190)),
              Box(0.10f, 0.46f, 0.90f, 0.52f, Color::Rgb(170, 190, 235)), V::Disc(0.28f, 0.16f, 0.09f, Color::Rgb(40, 46, 80)),
              V::Disc(0.72f, 0.16f, 0.09f, Color::Rgb(40, 46, 80))});
    return d;
}

Drawing GemRocket() {
    // The body comes after the nose so that it covers the nose's lower edge, and the gem is added
    // last to lie on the body like a window.
    Drawing d{Poly({{0.5f, 0.98f}, {0.68f, 0.72f}, {0.32f, 0.72f}}, Color::Rgb(230, 70, 60)),
              V::Rounded(0.32f, 0.20f, 0.68f, 0.74f, 0.05f, Color::Rgb(240, 244, 255)),
              Poly({{0.32f, 0.44f}, {0.32f, 0.18f}, {0.12f, 0.08f}, {0.12f, 0.26f}}, Color::Rgb(230, 70, 60)),
              Poly({{0.68f, 0.44f}, {0.88f, 0.26f}, {0.88f, 0.08f}, {0.68f, 0.18f}}, Color::Rgb(230, 70, 60)),
              Poly({{0.40f, 0.20f}, {0.60f, 0.20f}, {0.5f, 0.0f}}, Color::Rgb(255, 170, 40))};
    AddGems(d, {{0.5f, 0.50f, 0.28f}});
    return d;
}

Drawing House() {
    Drawing d{Poly({{0.04f, 0.56f}, {0.5f, 0.94f}, {0.96f, 0.56f}}, Color::Rgb(230, 70, 60)),
              Box(0.14f, 0.06f, 0.86f, 0.58f, Color::Rgb(240, 230, 210)),
              V::Rounded(0.40f, 0.06f, 0.60f, 0.34f, 0.04f, Color::Rgb(150, 90, 40))};
    // Here the gems are added last, on the front of the house: two fill the wall on either side of
    // the door and the small one sits in the roof triangle.
    AddGems(d, {{0.26f, 0.40f, 0.22f}, {0.74f, 0.40f, 0.22f}, {0.5f, 0.68f, 0.20f}});
    return d;
}

Drawing Chest() {
    Drawing d;
    AddGems(d, {{0.30f, 0.60f, 0.30f}, {0.70f, 0.60f, 0.30f}, {0.50f, 0.68f, 0.34f}});
    // The chest covers the lower parts of the gems. The zigzag crown starts at y 0.86, clear of
    // the tallest gem, whose top is at about 0.81.
    d.insert(d.end(),
             {V::Rounded(0.06f, 0.06f, 0.94f, 0.56f, 0.06f, Color::Rgb(120, 60, 160)),
              Box(0.06f, 0.40f, 0.94f, 0.48f, Color::Rgb(255, 200, 60)),
              V::Rounded(0.42f, 0.24f, 0.58f, 0.44f, 0.03f, Color::Rgb(255, 200, 60)),
              Poly({{0.30f, 0.86f}, {0.36f, 0.98f}, {0.44f, 0.90f}, {0.5f, 1.0f}, {0.56f, 0.90f}, {0.64f, 0.98f}, {0.70f, 0.86f}},
                   Color::Rgb(255, 200, 60))});
    return d;
}

Drawing Vault() {
    // Two discs with one centre leave a rim 0.08 wide, and the gem must follow both to be seen.
    Drawing d{V::Disc(0.5f, 0.5f, 0.44f, Color::Rgb(120, 140, 190)), V::Disc(0.5f, 0.5f, 0.36f, Color::Rgb(60, 70, 120))};
    AddGems(d, {{0.5f, 0.50f, 0.40f}});
    d.push_back(Box(0.84f, 0.44f, 0.96f, 0.56f, Color::Rgb(255, 200, 60)));
    return d;
}

Drawing Turret() {
    // The barrel starts inside the dome and is drawn over it; the small disc comes last and covers
    // the middle of the joint.
    return {V::Rounded(0.14f, 0.06f, 0.86f, 0.30f, 0.06f, Color::Rgb(120, 140, 190)), V::Disc(0.5f, 0.42f, 0.24f, Color::Rgb(170, 190, 235)),
            V::Line({0.5f, 0.46f}, {0.90f, 0.88f}, 0.14f, Color::Rgb(170, 190, 235)), V::Disc(0.5f, 0.42f, 0.09f, Color::Rgb(255, 120, 90))};
}

Drawing Solar() {
    Drawing d{Box(0.46f, 0.04f, 0.54f, 0.40f, Color::Rgb(120, 140, 190)),
              Poly({{0.06f, 0.36f}, {0.94f, 0.36f}, {0.80f, 0.90f}, {0.20f, 0.90f}}, Color::Rgb(40, 80, 170))};
    // t is the fraction across the panel, applied to its bottom and top edges separately so that
    // the lines lean with the sides. At t = 0.33 a line runs from x 0.35 to 0.398, and at 0.5 it
    // is upright.
    for (float t : {0.33f, 0.5f, 0.67f}) d.push_back(V::Line({0.06f + 0.88f * t, 0.36f}, {0.20f + 0.60f * t, 0.90f}, 0.02f, Color::Rgb(120, 180, 255)));
    // Halfway up the panel, where the slanted sides stand at 0.13 and 0.87, so the line ends
    // exactly on them.
    d.push_back(V::Line({0.13f, 0.63f}, {0.87f, 0.63f}, 0.02f, Color::Rgb(120, 180, 255)));
    return d;
}

// A gift box in an event's colours, with its sign on the front.
Drawing Gift(Color box, Color ribbon, Color sign, bool heart, bool star) {
    Drawing d{V::Rounded(0.10f, 0.06f, 0.90f, 0.62f, 0.05f, box), V::Rounded(0.06f, 0.58f, 0.94f, 0.76f, 0.04f, box),
              Box(0.44f, 0.06f, 0.56f, 0.76f, ribbon), Box(0.06f, 0.64f, 0.94f, 0.70f, ribbon),
              Poly({{0.5f, 0.76f}, {0.24f, 0.96f}, {0.20f, 0.80f}}, ribbon), Poly({{0.5f, 0.76f}, {0.76f, 0.96f}, {0.80f, 0.80f}}, ribbon)};
    // The sign stays left of the upright ribbon, which begins at x 0.44. heart wins if both flags
    // are set, and with neither the sign is a gem, which keeps its own blues whatever the sign
    // colour.
    if (heart) {
        d.push_back(V::Disc(0.27f, 0.40f, 0.08f, sign));
        d.push_back(V::Disc(0.37f, 0.40f, 0.08f, sign));
        d.push_back(Poly({{0.20f, 0.37f}, {0.44f, 0.37f}, {0.32f, 0.20f}}, sign));
    } else if (star) {
        d.push_back(Poly({{0.30f, 0.48f}, {0.34f, 0.38f}, {0.44f, 0.36f}, {0.36f, 0.30f}, {0.38f, 0.18f}, {0.30f, 0.25f},
                          {0.22f, 0.18f}, {0.24f, 0.30f}, {0.16f, 0.36f}, {0.26f, 0.38f}},
                         sign));
    } else {
        AddGems(d, {{0.30f, 0.34f, 0.24f}});
    }
    AddSparkle(d, 0.78f, 0.30f, 0.08f);
    return d;
}

Drawing Card() {
    // The second card is inset by 0.03 on each side, which leaves the darker first one showing as
    // a border.
    Drawing d{V::Rounded(0.04f, 0.18f, 0.96f, 0.82f, 0.08f, Color::Rgb(196, 128, 20)),
              V::Rounded(0.07f, 0.21f, 0.93f, 0.79f, 0.06f, Color::Rgb(255, 206, 64)),
              Box(0.07f, 0.56f, 0.93f, 0.64f, Color::Rgb(214, 150, 30))};
    d.push_back(Poly({{0.30f, 0.50f}, {0.34f, 0.40f}, {0.44f, 0.38f}, {0.36f, 0.32f}, {0.38f, 0.22f}, {0.30f, 0.28f}, {0.22f, 0.22f},
                      {0.24f, 0.32f}, {0.16f, 0.38f}, {0.26f, 0.40f}},
                     Color::Rgb(255, 255, 255)));
    AddGems(d, {{0.74f, 0.36f, 0.20f}});
    return d;
}

}  // namespace

// A new picture needs its id in the header and a line here; a row in PICTURES then ties it to a
// product.
void RegisterAll() {
    V::Register(GEM_PILE, Pile());
    V::Register(GEM_BOX, Crate());
    V::Register(GEM_CART, Cart());
    V::Register(GEM_ROCKET, GemRocket());
    V::Register(GEM_HOUSE, House());
    V::Register(GEM_CHEST, Chest());
    V::Register(GEM_VAULT, Vault());
    V::Register(TURRET, Turret());
    V::Register(SOLAR_PANEL, Solar());
    V::Register(TURRET_PACK, Gift(Color::Rgb(60, 80, 150), Color::Rgb(255, 200, 60), Color::Rgb(255, 255, 255), false, false));
    V::Register(CHRISTMAS_PACK, Gift(Color::Rgb(210, 40, 50), Color::Rgb(40, 160, 80), Color::Rgb(255, 255, 255), false, true));
    V::Register(VALENTINE_PACK, Gift(Color::Rgb(250, 140, 190), Color::Rgb(200, 30, 70), Color::Rgb(200, 30, 70), true, false));
    V::Register(HALLOWEEN_PACK, Gift(Color::Rgb(240, 130, 30), Color::Rgb(110, 40, 150), Color::Rgb(110, 40, 150), false, false));
    V::Register(STARTER_PACK_ONE, Gift(Color::Rgb(40, 150, 230), Color::Rgb(255, 200, 60), Color::Rgb(255, 200, 60), false, true));
    V::Register(STARTER_PACK_TWO, Gift(Color::Rgb(120, 60, 190), Color::Rgb(255, 200, 60), Color::Rgb(255, 200, 60), false, true));
    V::Register(PREMIUM_CARD, Card());
}

std::string ForStoreKey(const std::string& storeKey) {
    // Built on the first call and kept. Several products may share a picture: "christmasturret"
    // and "christmassolar" both give CHRISTMAS_PACK.
    static const std::map<std::string, const char*, std::less<>> PICTURES = {
        {"diamondspile", GEM_PILE},         {"boxofdiamonds", GEM_BOX},          {"spacecart", GEM_CART},
        {"rocketofdiamonds", GEM_ROCKET},   {"houseofdiamonds", GEM_HOUSE},      {"elderofdiamonds", GEM_CHEST},
        {"gemcollector", GEM_VAULT},        {"meteorturret", TURRET},            {"advancedsolarpanel", SOLAR_PANEL},
        {"turret50kgems", TURRET_PACK},     {"christmasturret", CHRISTMAS_PACK}, {"christmassolar", CHRISTMAS_PACK},
        {"christmasskinbundle", CHRISTMAS_PACK}, {"jumpstartxmaspack", CHRISTMAS_PACK}, {"fasttracknewyearpack", CHRISTMAS_PACK},
        {"ultimatechristmaspack", CHRISTMAS_PACK}, {"valentinasturret", VALENTINE_PACK}, {"valentinassolar", VALENTINE_PACK},
        {"valentinasskinbundle", VALENTINE_PACK}, {"zombiesgemspack", HALLOWEEN_PACK}, {"ghostschestpack", HALLOWEEN_PACK},
        {"vampirestreasurepack", HALLOWEEN_PACK}, {"starterpackone", STARTER_PACK_ONE}, {"starterpacktwo", STARTER_PACK_TWO},
        {"premium_membership", PREMIUM_CARD},
    };
    const auto found = PICTURES.find(storeKey);
    // A key without a row gets the gem pile, so a caller never receives an empty id. Keys must
    // match exactly, case included.
    return found != PICTURES.end() ? found->second : GEM_PILE;
}

}  // namespace Ondara::IAP::ProductPictures
