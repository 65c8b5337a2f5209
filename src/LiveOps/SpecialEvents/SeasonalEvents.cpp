/*
 * Decides when the seasonal events and their discounts are open, and stores the skins their
 * products grant. The gated events override the base class's dates and discount check, while
 * Halloween takes them unchanged.
 */
#include "LiveOps/SpecialEvents/SeasonalEvents.h"

#include "Economy/Silo/GameSiloManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/SpecialEvents/BackendSessionSeam.h"
#include "World/Construction/ChangeableObjects.h"

namespace Ondara {

using Engine::DateTime;
using Storage::LocalData;

namespace {

// Both arguments are evaluated before the call, so the base date is worked out even while the
// closed one is returned.
DateTime WhileBackendLoads(DateTime open, DateTime closed) { return SpecialEvents::BackendDataLoaded() ? open : closed; }

}  // namespace

void SkinnedEvent::ActivatePermanentCosmeticForTurret() {
    if (Storage::LocalDatabase::Instance == nullptr) return;
    Storage::LocalDatabase::Instance->Set(turretSkin, 1);
    if (ChangeableObjects::Instance != nullptr) ChangeableObjects::Instance->UpdateTurret();
}

void SkinnedEvent::ActivatePermanentCosmeticForSolarPanel() {
    if (Storage::LocalDatabase::Instance == nullptr) return;
    Storage::LocalDatabase::Instance->Set(solarSkin, 1);
    // The skin is already stored at this point; a missing silo manager merely skips the refresh.
    if (GameSiloManager* silo = GameSiloManager::Instance) {
        silo->UpdateSolarPanels();
        silo->SiloBuildingOnStart();
    }
}

// An end at MinValue and a start at MaxValue enclose no moment at all, which is what keeps the
// windows closed while loading.
DateTime SkinGatedEvent::EventEndDate() const { return WhileBackendLoads(SpecialEvent::EventEndDate(), DateTime::MinValue); }
DateTime SkinGatedEvent::DiscountStartDate() const { return WhileBackendLoads(SpecialEvent::DiscountStartDate(), DateTime::MaxValue); }
DateTime SkinGatedEvent::DiscountEndDate() const { return WhileBackendLoads(SpecialEvent::DiscountEndDate(), DateTime::MinValue); }

bool SkinGatedEvent::IsDiscountActive() const {
    if (!SpecialEvent::IsDiscountActive()) return false;
    Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
    // One owned skin is enough to close the discount. Without a database no skin counts as owned.
    return store == nullptr || (store->GetInt(turretSkin) != 1 && store->GetInt(solarSkin) != 1);
}

EventxMas::EventxMas() : SkinGatedEvent(LocalData::ChristmasTurret, LocalData::ChristmasSolarPanel) {}
EventValentine::EventValentine() : SkinGatedEvent(LocalData::ValentineTurret, LocalData::ValentineSolarPanel) {}
// Because the keys are shared, a player who owns a Valentine skin gets no Easter discount either.
EventEaster::EventEaster() : SkinGatedEvent(LocalData::ValentineTurret, LocalData::ValentineSolarPanel) {}
EventHalloween::EventHalloween() : SkinnedEvent(LocalData::HalloweenTurret, LocalData::HalloweenSolarPanel) {}

}  // namespace Ondara
