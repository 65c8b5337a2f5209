/*
 * Gives each research item a drawn picture and registers it under the image ids that the item's
 * data carries. RegisterAll walks the tiers of the basic and the epic research managers, looks up
 * a motif by the item's name, runs it on a new Painter and hands the finished drawing to
 * VectorSprites. Epic items also get a framed version for their upgraded icon. The managers must
 * exist and have their tiers filled before the call, because items that are not there yet are
 * passed over without a message.
 */
#include "Interface/Research/ResearchIcons.h"

#include <functional>
#include <string>
#include <unordered_map>

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Interface/Research/ResearchIconPainter.h"

namespace Ondara::ResearchIcons {

namespace {

using Engine::Color;
using ResearchIconPainter::Frame;
using ResearchIconPainter::Painter;
using V = Engine::VectorSprites;
using Motif = std::function<void(Painter&)>;

// These are separate from the painter's own colours even where the names match: VIOLET and RED
// differ in value there. A change here reaches only the colours passed in as arguments, not those
// a motif sets itself.
const Color CYAN = Color::Rgb(90, 225, 255);
const Color CYAN_LIGHT = Color::Rgb(190, 245, 255);
const Color VIOLET = Color::Rgb(170, 120, 250);
const Color VIOLET_LIGHT = Color::Rgb(215, 190, 255);
const Color GREEN = Color::Rgb(110, 220, 120);
const Color RED = Color::Rgb(235, 88, 76);
const Color ORANGE = Color::Rgb(255, 170, 40);
const Color GOLD = Color::Rgb(255, 206, 64);
const Color WHITE = Color::white();
const Color ROCKET_BODY = Color::Rgb(236, 240, 250);

// The motif of every item, by its name. Corner marks sit at the lower right.
const std::unordered_map<std::string, Motif>& Motifs() {
    // Built once, on the first call. A key must equal the item's name to the letter, including
    // marks such as the apostrophe in "Astro'clock", or the item falls back to the flask. Within
    // an entry the order of calls is the stacking order: the greenhouse draws its leaves before
    // the dome, and the launch bonus its flame before the rocket. That flame's frame starts at y =
    // -0.1, yet its tip stays inside the icon, at -0.1 + 0.18 * 0.56 = 0.0008.
    static const std::unordered_map<std::string, Motif> motifs = {
        {"Mineral Value", [](Painter& p) { p.Crystal({0.12f, 0.08f, 0.76f}, CYAN, CYAN_LIGHT); p.ArrowUp({0.62f, 0.0f, 0.36f}, GREEN); }},
        {"Mining Speed", [](Painter& p) { p.Pick({0.16f, 0.1f, 0.8f}); p.SpeedLines({0.0f, 0.04f, 0.34f}, WHITE); }},
        {"Rocket Seats", [](Painter& p) { p.Rocket({0.0f, 0.06f, 0.8f}, ROCKET_BODY, RED); p.Astronaut({0.56f, 0.0f, 0.44f}); }},
        {"Colony Space", [](Painter& p) { p.House({0.08f, 0.1f, 0.74f}, ORANGE); p.Plus({0.62f, 0.02f, 0.36f}, GREEN); }},
        {"Vehicle Load", [](Painter& p) { p.Truck({0.04f, 0.16f, 0.84f}, ORANGE); p.ArrowUp({0.62f, 0.5f, 0.36f}, GREEN); }},
        {"Fleet Size", [](Painter& p) { p.Truck({0.3f, 0.42f, 0.62f}, Color::Rgb(80, 150, 255)); p.Truck({0.04f, 0.06f, 0.66f}, ORANGE); }},
        {"Cloning", [](Painter& p) { p.Astronaut({0.3f, 0.24f, 0.64f}); p.Astronaut({0.04f, 0.04f, 0.64f}); }},
        {"Rocket Flow", [](Painter& p) { p.Rocket({0.18f, 0.12f, 0.8f}, ROCKET_BODY, ORANGE); p.SpeedLines({0.0f, 0.0f, 0.32f}, WHITE); }},
        {"Rocket Flow Max", [](Painter& p) { p.Rocket({0.1f, 0.12f, 0.8f}, ROCKET_BODY, ORANGE); p.Bar({0.58f, 0.74f, 0.4f}, GOLD); p.ArrowUp({0.62f, 0.36f, 0.34f}, GOLD); }},
        {"Vehicle Speed", [](Painter& p) { p.Truck({0.16f, 0.18f, 0.82f}, GREEN); p.SpeedLines({0.0f, 0.26f, 0.3f}, WHITE); }},
        {"Mineral Doubler", [](Painter& p) { p.Crystal({0.3f, 0.2f, 0.66f}, VIOLET, VIOLET_LIGHT); p.Crystal({0.04f, 0.04f, 0.66f}, CYAN, CYAN_LIGHT); }},
        {"Rocket Replenish", [](Painter& p) { p.CircleArrow({0.0f, 0.0f, 1.0f}, GREEN); p.Rocket({0.2f, 0.2f, 0.6f}, ROCKET_BODY, RED); }},
        {"Deep Mineral Value", [](Painter& p) { p.Cave({0.0f, 0.02f, 1.0f}); p.Crystal({0.3f, 0.08f, 0.4f}, VIOLET, VIOLET_LIGHT); }},
        {"Hold Button", [](Painter& p) { p.PushButton({0.04f, 0.04f, 0.92f}); p.CircleArrow({0.6f, 0.58f, 0.4f}, GOLD); }},
        {"Multiple Upgrades", [](Painter& p) { for (const float y : {0.0f, 0.3f, 0.6f}) p.Chevron({0.12f, y, 0.76f}, y > 0.5f ? GOLD : GREEN); }},
        {"Astroclicker", [](Painter& p) { p.Astronaut({0.0f, 0.12f, 0.78f}); p.Cursor({0.52f, 0.0f, 0.48f}); }},
        {"Astro'clock", [](Painter& p) { p.Clock({0.04f, 0.1f, 0.86f}); p.Astronaut({0.6f, 0.0f, 0.4f}); }},
        {"Payment Technologies", [](Painter& p) { p.Card({0.0f, 0.22f, 0.8f}); p.Coin({0.56f, 0.04f, 0.42f}); }},
        {"Mineral Auctions", [](Painter& p) { p.Crystal({0.0f, 0.04f, 0.56f}, CYAN, CYAN_LIGHT); p.Gavel({0.32f, 0.2f, 0.68f}); }},
        {"Cave-Mining Tech", [](Painter& p) { p.Cave({0.0f, 0.04f, 1.0f}); p.Pick({0.36f, 0.26f, 0.6f}); }},
        {"Greenhouse Plants", [](Painter& p) { p.Leaf({0.1f, 0.12f, 0.7f}, false); p.Leaf({0.2f, 0.12f, 0.7f}, true); p.GlassDome({0.0f, 0.0f, 1.0f}); }},
        {"Space Real Estate", [](Painter& p) { p.House({0.04f, 0.14f, 0.74f}, Color::Rgb(80, 150, 255)); p.ArrowDown({0.62f, 0.02f, 0.36f}, GREEN); }},
        {"Cheaper Vehicles", [](Painter& p) { p.Truck({0.02f, 0.28f, 0.76f}, ORANGE); p.ArrowDown({0.62f, 0.0f, 0.36f}, GREEN); }},
        {"Cheaper Upgrades", [](Painter& p) { p.Flask({0.04f, 0.08f, 0.78f}); p.ArrowDown({0.62f, 0.0f, 0.36f}, GREEN); }},
        {"Heavy Trucks", [](Painter& p) { p.Truck({0.0f, 0.1f, 1.0f}, Color::Rgb(120, 128, 150)); p.Crystal({0.06f, 0.58f, 0.34f}, CYAN, CYAN_LIGHT); p.Crystal({0.3f, 0.58f, 0.34f}, VIOLET, VIOLET_LIGHT); }},
        {"Lunar Communication", [](Painter& p) { p.Moon({0.52f, 0.52f, 0.46f}); p.Dish({0.0f, 0.0f, 0.72f}); }},
        {"Solar Efficiency", [](Painter& p) { p.Sun({0.02f, 0.04f, 0.96f}); }},
        {"Solar Storage", [](Painter& p) { p.Battery({0.06f, 0.04f, 0.92f}); }},
        {"Video Boost", [](Painter& p) { p.Screen({0.02f, 0.14f, 0.86f}); p.ArrowUp({0.64f, 0.0f, 0.34f}, GREEN); }},
        {"Meteor Price", [](Painter& p) { p.Meteor({0.0f, 0.12f, 0.84f}); p.Coin({0.6f, 0.0f, 0.4f}); }},
        {"Meteor Worth", [](Painter& p) { p.Meteor({0.0f, 0.12f, 0.84f}); p.Gem({0.6f, 0.0f, 0.4f}); }},
        {"Portal Worth", [](Painter& p) { p.Portal({0.0f, 0.04f, 0.9f}); p.Sparkle({0.62f, 0.6f, 0.34f}, GOLD); }},
        {"Rocket Bonus Max", [](Painter& p) { p.Rocket({0.0f, 0.1f, 0.84f}, ROCKET_BODY, Color::Rgb(80, 150, 255)); p.Bar({0.58f, 0.74f, 0.4f}, GOLD); p.ArrowUp({0.62f, 0.36f, 0.34f}, GOLD); }},
        {"Rocket Launch Bonus", [](Painter& p) { p.Flame({0.22f, -0.1f, 0.56f}); p.Rocket({0.1f, 0.2f, 0.8f}, ROCKET_BODY, RED); }},
        {"Rocket Multiplier", [](Painter& p) { p.Rocket({0.06f, 0.08f, 0.84f}, ROCKET_BODY, VIOLET); p.Sparkle({0.62f, 0.56f, 0.34f}, GOLD); p.Sparkle({0.68f, 0.14f, 0.22f}, WHITE); }},
        {"Meteor Frequency", [](Painter& p) { p.Meteor({0.46f, 0.5f, 0.5f}); p.Meteor({0.0f, 0.36f, 0.5f}); p.Meteor({0.34f, 0.0f, 0.5f}); }},
    };
    // A reference is fine here because the map is static and lives on after the call.
    return motifs;
}

// Returns a drawing for any name, so a new or renamed item still shows something before it has a
// motif of its own.
V::Drawing Picture(const std::string& name) {
    Painter painter;
    const auto& motifs = Motifs();
    if (const auto found = motifs.find(name); found != motifs.end()) {
        found->second(painter);
    } else {
        painter.Flask({0.1f, 0.08f, 0.8f});
    }
    // The drawing is a member, not a local variable, so without the move it would be copied.
    return std::move(painter.drawing);
}

// The upgraded look: the picture a little smaller inside a gold ring, with a spark.
V::Drawing Upgraded(const std::string& name) {
    Painter painter;
    // The dark ring covers radius 0.4 to 0.5. The gold one on top covers 0.432 to 0.48, as its
    // frame scales 0.45 and 0.5 by 0.96, so a dark edge stays visible on both sides.
    painter.Ring({0, 0, 1}, Color::Rgb(196, 128, 20), 0.1f);
    painter.Ring({0.02f, 0.02f, 0.96f}, GOLD, 0.05f);
    V::Drawing inner = Picture(name);
    for (V::Shape& shape : inner) {
        // The picture's points are already in icon coordinates, so this shrinks the whole of it
        // about the centre: 0 goes to 0.14, 0.5 stays and 1 goes to 0.86. Its corners can still
        // reach over the ring, and they lie on top because the rings were drawn first.
        for (Engine::Vector2& point : shape.points) point = {0.14f + point.x * 0.72f, 0.14f + point.y * 0.72f};
        // The shape is moved out only after its points are changed; inner is not used again.
        painter.drawing.push_back(std::move(shape));
    }
    // Added last so that it lies over both ring and picture, in the upper right corner.
    painter.Sparkle({0.7f, 0.7f, 0.3f}, Color::Rgb(255, 245, 190));
    return std::move(painter.drawing);
}

}  // namespace

void RegisterAll() {
    // Each manager is checked on its own, so a missing one leaves out only its own items.
    if (const ResearchManager* research = ResearchManager::Instance) {
        for (const auto& tier : research->tierList) {
            for (const auto& item : tier.tierSpec) {
                // The name picks the motif, while the image id is the key it is registered under.
                // Empty slots and items without an id are skipped.
                if (item != nullptr && !item->researchImage.empty()) V::Register(item->researchImage, Picture(item->researchName));
            }
        }
    }
    if (const EpicResearchManager* epic = EpicResearchManager::Instance) {
        for (const auto& tier : epic->tierList) {
            for (const auto& item : tier.tierSpec) {
                if (item == nullptr) continue;
                // Both ids get the same plain picture. If they are equal, the same picture is
                // simply registered twice.
                for (const std::string& id : {item->eResearchImage, item->researchNormalIcon}) {
                    if (!id.empty()) V::Register(id, Picture(item->eResearchName));
                }
                // The ringed version has its own id, so the plain picture stays available beside
                // it for a view that switches between the two.
                if (!item->researchUpgradedIcon.empty()) V::Register(item->researchUpgradedIcon, Upgraded(item->eResearchName));
            }
        }
    }
}

}  // namespace Ondara::ResearchIcons
