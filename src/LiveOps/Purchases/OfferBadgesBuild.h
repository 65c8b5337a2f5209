#pragma once

namespace Ondara::IAP {

class SpecialPacksBadgeDisplay;

// The starter-packs badge with its popup, and the turret's countdown badge,
// on their own canvas over the HUD.
SpecialPacksBadgeDisplay* BuildOfferBadges();

}  // namespace Ondara::IAP
