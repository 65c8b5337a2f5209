#pragma once

#include <string>

namespace Ondara::EventPictures {

// The live events' pictures, drawn as flat shapes in the HUD's style:
// each event's big and small discount badge, the packs its discounts sell,
// and the Christmas and wheel badges of the left column.
inline constexpr const char* CHRISTMAS_NOTICE = "events/christmas_notice";
inline constexpr const char* GIFT = "events/gift";
inline constexpr const char* WHEEL = "events/wheel";
inline constexpr const char* TURRET_PACK = "events/turret_pack";
inline constexpr const char* SOLAR_PACK = "events/solar_pack";

// "events/<event>_badge_big" and "_small".
std::string BigBadge(const std::string& eventName);
std::string SmallBadge(const std::string& eventName);

void RegisterAll();

}  // namespace Ondara::EventPictures
