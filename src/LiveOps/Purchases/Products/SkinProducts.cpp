/*
 * Lists what the seasonal and starter packs give: an amount of gems, the steps in running order,
 * and true to close the open panels. The shared steps and small helpers keep the rows short, and
 * PackProduct runs them. The starter packs also send their price texts to the badge popup's
 * labels.
 */
#include "LiveOps/Purchases/Products/SkinProducts.h"

#include "LiveOps/SpecialEvents/SpecialEventManager.h"

namespace Ondara::IAP::Common::PurchasableItems {

namespace {

using Kind = GrantStep::Kind;

// These shared steps are copied into each product's own list.
const GrantStep TURRET{Kind::TURRET};
const GrantStep TURRET_LABEL{Kind::TURRET_LABEL};
const GrantStep ADVANCED_SOLAR{Kind::ADVANCED_SOLAR};
// The name must equal the research's eResearchName exactly, or the step finds nothing.
const GrantStep HOLD_BUTTON{Kind::EPIC_RESEARCH, 0, {"Hold Button"}};

// anyState: through the event of that name whether it runs or not; else only
// while it is the active event.
GrantStep TurretSkin(const char* event, bool anyState = false) { return {Kind::TURRET_SKIN, anyState ? 1 : 0, {event}}; }
// anyState travels as the step's amount, 1 or 0, which SkinEvent reads to choose between the named
// event and the active one.
GrantStep SolarSkin(const char* event, bool anyState = false) { return {Kind::SOLAR_SKIN, anyState ? 1 : 0, {event}}; }
GrantStep Spins(int amount) { return {Kind::WHEEL_SPINS, amount, {}}; }

}  // namespace

// Bought while Christmas is not the active event, this still gives the gems and the turret, but
// not the look.
ChristmasTurret::ChristmasTurret() : PackProduct({50000, {TURRET, TurretSkin("Christmas"), TURRET_LABEL}, true}) {}
ChristmasSolar::ChristmasSolar() : PackProduct({50000, {ADVANCED_SOLAR, SolarSkin("Christmas")}, true}) {}
// The looks are all this bundle adds to its gems, so they are given whether the event runs or not.
ChristmasSkinBundle::ChristmasSkinBundle() : PackProduct({50000, {TurretSkin("Christmas", true), SolarSkin("Christmas", true)}, true}) {}
ValentineTurret::ValentineTurret() : PackProduct({50000, {TURRET, TurretSkin("Valentine"), TURRET_LABEL}, true}) {}
ValentineSolar::ValentineSolar() : PackProduct({50000, {ADVANCED_SOLAR, SolarSkin("Valentine")}, true}) {}
ValentineSkinBundle::ValentineSkinBundle() : PackProduct({50000, {TurretSkin("Valentine", true), SolarSkin("Valentine", true)}, true}) {}

namespace Christmas {

JumpStartXMasPack::JumpStartXMasPack() : PackProduct({6000, {SolarSkin("Christmas"), Spins(15), ADVANCED_SOLAR}, true}) {}
// The skin step comes before the turret step here, the other way round from ChristmasTurret.
FastTrackNewYearPack::FastTrackNewYearPack()
    : PackProduct({25000, {TurretSkin("Christmas"), Spins(30), TURRET, TURRET_LABEL, HOLD_BUTTON}, true}) {}
UltimateChristmasPack::UltimateChristmasPack()
    : PackProduct({200000,
                   {TurretSkin("Christmas"), SolarSkin("Christmas"), Spins(70), TURRET, TURRET_LABEL, ADVANCED_SOLAR, HOLD_BUTTON},
                   true}) {}

}  // namespace Christmas

namespace Halloween {

ZombiesGemsPack::ZombiesGemsPack() : PackProduct({6000, {ADVANCED_SOLAR, SolarSkin("Halloween", true)}, true}) {}
GhostsChestPack::GhostsChestPack() : PackProduct({25000, {TURRET, TURRET_LABEL, TurretSkin("Halloween", true), HOLD_BUTTON}, true}) {}
// The boost step also makes ReadyToGrant hold this pack back until the boost catalogue is
// initialized.
VampiresTreasurePack::VampiresTreasurePack()
    : PackProduct({200000,
                   {{Kind::BOOST}, TURRET, TURRET_LABEL, TurretSkin("Halloween", true), ADVANCED_SOLAR, SolarSkin("Halloween", true), HOLD_BUTTON},
                   true}) {}

}  // namespace Halloween

namespace StarterPacks {

// One step with two names: EpicResearch handles them in turn, giving each its own level.
StarterPackOne::StarterPackOne() : PackProduct({7000, {{Kind::EPIC_RESEARCH, 0, {"Hold Button", "Multiple Upgrades"}}}, true}) {}
StarterPackTwo::StarterPackTwo() : PackProduct({15000, {TURRET, TURRET_LABEL, ADVANCED_SOLAR}, true}) {}

namespace {

// label is a pointer to a member, so one function serves both packs and the caller names the text
// field. It does nothing if the event manager, the badge display or the label itself is absent.
void SetPackPrice(Engine::Ref<Engine::UIText> IAP::SpecialPacksBadgeDisplay::*label, const std::string& text) {
    const SpecialEventManager* events = SpecialEventManager::Instance;
    const IAP::SpecialPacksBadgeDisplay* packs = events != nullptr ? events->specialPacksBadgeDisplay.Get() : nullptr;
    if (Engine::UIText* shown = packs != nullptr ? (packs->*label).Get() : nullptr) shown->text = text;
}

}  // namespace

// Each pack writes to its own label on the badge display, so these two must not be swapped.
void StarterPackOne::UpdatePriceTexts(const std::string& text) { SetPackPrice(&IAP::SpecialPacksBadgeDisplay::specialPackOnePriceText, text); }
void StarterPackTwo::UpdatePriceTexts(const std::string& text) { SetPackPrice(&IAP::SpecialPacksBadgeDisplay::specialPackTwoPriceText, text); }

}  // namespace StarterPacks

}  // namespace Ondara::IAP::Common::PurchasableItems
