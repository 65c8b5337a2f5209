/*
 * Defines what four upgrade products grant and how two of them tell that the player owns them.
 * Ownership is read from the local database at each call, not cached in the product, so IsOwned
 * follows the stored value.
 */
#include "LiveOps/Purchases/Products/Upgrades.h"

#include "Engine/UI/UIText.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "World/Turret/BoostManagement.h"

namespace Ondara::IAP::Common::PurchasableItems {

using Kind = GrantStep::Kind;
using Storage::LocalData;

namespace {

// Gives 0 when there is no database yet, which both IsOwned checks below read as not owned.
int StoredInt(const Storage::StoredKey& key) {
    return Storage::LocalDatabase::Instance != nullptr ? Storage::LocalDatabase::Instance->GetInt(key) : 0;
}

}  // namespace

MeteorTurret::MeteorTurret() : OwnedOnceProduct({0, {{Kind::TURRET}}, false}) {}

bool MeteorTurret::IsOwned() const { return StoredInt(LocalData::TurretIap) != 0; }

void MeteorTurret::UpdatePriceTexts(const std::string& text) {
    if (BoostManagement::Instance == nullptr) return;
    if (Engine::UIText* label = BoostManagement::Instance->IapButtonMoneyText.Get()) label->text = text;
}

AdvancedSolarPanel::AdvancedSolarPanel() : OwnedOnceProduct({0, {{Kind::ADVANCED_SOLAR}}, false}) {}

// Only the stored value 5 counts as owned; 4 or 6 does not.
bool AdvancedSolarPanel::IsOwned() const { return StoredInt(LocalData::AdvancedSilo) == 5; }

Turret50kGems::Turret50kGems() : PackProduct({50000, {{Kind::TURRET}}, true}) {}

PremiumMembership::PremiumMembership() : PackProduct({0, {{Kind::PREMIUM}}, false}) {}

}  // namespace Ondara::IAP::Common::PurchasableItems
