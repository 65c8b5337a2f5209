#pragma once

#include <string>

namespace Ondara::IAP::ProductPictures {

// The products' pictures, flat vector shapes in the HUD's style, registered
// as sprite ids with the current runtime.
inline constexpr const char* GEM_PILE = "iap/gem_pile";
inline constexpr const char* GEM_BOX = "iap/gem_box";
inline constexpr const char* GEM_CART = "iap/gem_cart";
inline constexpr const char* GEM_ROCKET = "iap/gem_rocket";
inline constexpr const char* GEM_HOUSE = "iap/gem_house";
inline constexpr const char* GEM_CHEST = "iap/gem_chest";
inline constexpr const char* GEM_VAULT = "iap/gem_vault";
inline constexpr const char* TURRET = "iap/turret";
inline constexpr const char* SOLAR_PANEL = "iap/solar_panel";
inline constexpr const char* TURRET_PACK = "iap/turret_pack";
inline constexpr const char* CHRISTMAS_PACK = "iap/christmas_pack";
inline constexpr const char* VALENTINE_PACK = "iap/valentine_pack";
inline constexpr const char* HALLOWEEN_PACK = "iap/halloween_pack";
inline constexpr const char* STARTER_PACK_ONE = "iap/starter_pack_one";
inline constexpr const char* STARTER_PACK_TWO = "iap/starter_pack_two";
inline constexpr const char* PREMIUM_CARD = "iap/premium_card";

void RegisterAll();
// The picture of the product sold under a store key.
std::string ForStoreKey(const std::string& storeKey);

}  // namespace Ondara::IAP::ProductPictures
