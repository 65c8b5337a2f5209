/*
 * Builds the live-event objects of the game scene: the dates loader, the manager and five events
 * registered with it, followed by their looks, HUD, seasonal packs and discount panels. The order
 * matters, because the later builders work on the manager and look up events that must already be
 * registered. Each event's name ties it to its pictures, its map objects and the lookups by name.
 */
#include "LiveOps/SpecialEvents/SpecialEventsSceneBuild.h"

#include <memory>

#include "Engine/Core/GameObject.h"
#include "LiveOps/SpecialEvents/DiscountConditions.h"
#include "LiveOps/SpecialEvents/EventPictures.h"
#include "LiveOps/SpecialEvents/EventSceneParts.h"
#include "LiveOps/SpecialEvents/SeasonalEvents.h"
#include "LiveOps/SpecialEvents/SpecialEventDateConfigHelper.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "World/Seasonal/SeasonalDecorations.h"

namespace Ondara::SpecialEvents {

namespace {

using Engine::GameObject;

// The one name serves as object name, EventName and key for the badge pictures and map objects, so
// it must match the string other code passes to GetEvent. Events are appended, so the order of
// calls becomes the manager's order of precedence.
template <typename Event>
Event* AddEvent(SpecialEventManager& manager, Engine::Transform* parent, const char* name) {
    auto* event = GameObject::Create(name, parent)->AddComponent<Event>();
    event->EventName = name;
    event->bigBadgeSprite = EventPictures::BigBadge(name);
    event->smallBadgeSprite = EventPictures::SmallBadge(name);
    // The map objects are fetched only here, so the seasonal decorations have to exist before the
    // events are added; otherwise the event keeps its default list.
    if (const SeasonalDecorations* world = SeasonalDecorations::Instance) event->eventMapObjects = world->MapObjectsOf(name);
    manager.specialEvents.emplace_back(event);
    return event;
}

// The rule is held as shared and const: copies of the discount share one rule object, which works
// because rules hold no state.
SpecialEventDiscount Candidate(const char* storeKey, std::shared_ptr<const SpecialEventDiscountCondition> rule) {
    SpecialEventDiscount discount;
    discount.specialItemStoreKey = storeKey;
    discount.specialEventDiscountCondition = std::move(rule);
    return discount;
}

}  // namespace

void AddSpecialEventsToGameScene(Engine::Transform* root) {
    // Created without a parent, unlike the manager and the events, which go under root.
    GameObject::Create("SpecialEventDateConfigHelper")->AddComponent<SpecialEventDateConfigHelper>();
    auto* manager = GameObject::Create("SpecialEventManager", root)->AddComponent<SpecialEventManager>();
    Engine::Transform* events = GameObject::Create("SpecialEvents", root)->transform();

    // Halloween comes first, so it is the active event if it runs at the same time as another one.
    AddEvent<EventHalloween>(*manager, events, "Halloween")->specialEventDiscountPanels = {
        Candidate("vampirestreasurepack", std::make_shared<HalloweenBundleDiscount>())};
    AddEvent<EventxMas>(*manager, events, "Christmas")->specialEventDiscountPanels = {
        Candidate("christmasskinbundle", std::make_shared<ChristmasBothDiscount>()),
        Candidate("christmasturret", std::make_shared<ChristmasTurretDiscount>()),
        Candidate("christmassolar", std::make_shared<ChristmasSolarPanelDiscount>())};
    AddEvent<EventValentine>(*manager, events, "Valentine")->specialEventDiscountPanels = {
        Candidate("valentinasskinbundle", std::make_shared<ValentineBothDiscount>()),
        Candidate("valentinasturret", std::make_shared<ValentineTurretDiscount>()),
        Candidate("valentinassolar", std::make_shared<ValentineSolarPanelDiscount>())};
    // Easter has no candidates, so the manager does not hand it the discount badge.
    AddEvent<EventEaster>(*manager, events, "Easter");
    // The starter packs bring their own badge; they choose no discount.
    AddEvent<EventStarterPacks>(*manager, events, "StarterPacks");
    BuildEventLooks(*manager, events);

    // Runs before the check below, so a Christmas display made with the HUD is kept and no second
    // one is created.
    BuildEventHud(*manager);
    // Remote configuration writes the Christmas pack cooldowns into the display, HUD or not.
    if (!manager->christmasBadgeDisplay) manager->christmasBadgeDisplay = GameObject::Create("ChristmasBadgeDisplay", root)->AddComponent<ChristmasBadgeDisplay>();
    BuildSeasonalPacks(*manager);
    // GetEvent's result is dereferenced unchecked. That holds because the three names are the ones
    // registered above; renaming an event means changing both places.
    BuildDiscountPanels(*manager->GetEvent("Christmas"), "localnotif_xmas7");
    BuildDiscountPanels(*manager->GetEvent("Valentine"), "valentines_header");
    BuildDiscountPanels(*manager->GetEvent("Halloween"), nullptr);
}

}  // namespace Ondara::SpecialEvents
