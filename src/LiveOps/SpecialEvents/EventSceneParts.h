#pragma once

#include <string>

namespace Engine {
class LayoutGroup;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Ondara {
class SpecialEvent;
class SpecialEventManager;
}  // namespace Ondara

namespace Ondara::SpecialEvents {

// The HUD's left column (the Christmas badge, then the personalised discount
// badge) with its pictures, laid out hidden until the slides bring them in.
void BuildEventHud(SpecialEventManager& manager);
// A row of the left column whose own group lays its badge out from the left
// padding (hidden while negative); the group stays still between slides.
Engine::LayoutGroup* BadgeRow(const std::string& name, Engine::RectTransform* column, float height, float hiddenPadding);
// One panel per candidate discount of the event, each a card with its pack,
// its price and expiry texts and its buy button; registered once chosen.
// headerKey: the event's title text, none for no title.
void BuildDiscountPanels(SpecialEvent& event, const char* headerKey);
// The Christmas packs' popup behind the Christmas badges, and the Halloween
// packs' popup behind the Halloween badge.
void BuildSeasonalPacks(SpecialEventManager& manager);
// The meteor, shipping box and vehicle templates of the events that bring
// their own, hidden under the root; the colony's world comes first.
void BuildEventLooks(SpecialEventManager& manager, Engine::Transform* root);

}  // namespace Ondara::SpecialEvents
