/*
 * Declares the seasonal and starter products that AddProducts in PurchasesSceneBuild.cpp puts on
 * the product manager. Each class differs from the others by what its constructor passes to
 * PackProduct, and those constructors take no arguments because AddComponent creates the products
 * by type alone. The display name, store key and shop group are not set here but by the Add
 * template after creation. The nested namespaces are part of the names used there, as in
 * Halloween::GhostsChestPack.
 */
#pragma once

#include "LiveOps/Purchases/Products/PackProduct.h"

namespace Ondara::IAP::Common::PurchasableItems {

// The Christmas and Valentine turret, solar-panel and skin-bundle products.
class ChristmasTurret final : public PackProduct { public: ChristmasTurret(); };
class ChristmasSolar final : public PackProduct { public: ChristmasSolar(); };
class ChristmasSkinBundle final : public PackProduct { public: ChristmasSkinBundle(); };
class ValentineTurret final : public PackProduct { public: ValentineTurret(); };
class ValentineSolar final : public PackProduct { public: ValentineSolar(); };
class ValentineSkinBundle final : public PackProduct { public: ValentineSkinBundle(); };

}  // namespace Ondara::IAP::Common::PurchasableItems

namespace Ondara::IAP::Common::PurchasableItems::Christmas {

class JumpStartXMasPack final : public PackProduct { public: JumpStartXMasPack(); };
class FastTrackNewYearPack final : public PackProduct { public: FastTrackNewYearPack(); };
class UltimateChristmasPack final : public PackProduct { public: UltimateChristmasPack(); };

}  // namespace Ondara::IAP::Common::PurchasableItems::Christmas

namespace Ondara::IAP::Common::PurchasableItems::Halloween {

class ZombiesGemsPack final : public PackProduct { public: ZombiesGemsPack(); };
class GhostsChestPack final : public PackProduct { public: GhostsChestPack(); };
class VampiresTreasurePack final : public PackProduct { public: VampiresTreasurePack(); };

}  // namespace Ondara::IAP::Common::PurchasableItems::Halloween

namespace Ondara::IAP::Common::PurchasableItems::StarterPacks {

// Their price labels are on the starter-packs popup.
class StarterPackOne final : public PackProduct {
public:
    StarterPackOne();
    // Declaring this one-argument overload hides the base's UpdatePriceTexts() without arguments,
    // so the using line below makes it callable on this class again. The base calls this one with
    // the text already chosen.
    void UpdatePriceTexts(const std::string& text) override;
    using PurchasableItem::UpdatePriceTexts;
};

class StarterPackTwo final : public PackProduct {
public:
    StarterPackTwo();
    void UpdatePriceTexts(const std::string& text) override;
    using PurchasableItem::UpdatePriceTexts;
};

}  // namespace Ondara::IAP::Common::PurchasableItems::StarterPacks
