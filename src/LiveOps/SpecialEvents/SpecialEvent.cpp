#include "LiveOps/SpecialEvents/SpecialEvent.h"

#include "Economy/Silo/GameSiloManager.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "World/Construction/ChangeableObjects.h"

namespace Ondara {

bool SpecialEvent::IsEventActive() const {
    const Engine::DateTime now = Engine::Clock::UtcNow();
    return now > startDate && now < endDate;
}

namespace {

using Storage::LocalData;

// The skin keys of the events that have skins; others have none.
const Storage::StoredKey* SkinKey(const std::string& eventName, bool turret) {
    if (eventName == "Christmas") return turret ? &LocalData::ChristmasTurret : &LocalData::ChristmasSolarPanel;
    if (eventName == "Valentine") return turret ? &LocalData::ValentineTurret : &LocalData::ValentineSolarPanel;
    if (eventName == "Halloween") return turret ? &LocalData::HalloweenTurret : &LocalData::HalloweenSolarPanel;
    return nullptr;
}

}  // namespace

void SpecialEvent::ActivatePermanentCosmeticForTurret() {
    const Storage::StoredKey* key = SkinKey(name, true);
    if (key == nullptr || Storage::LocalDatabase::Instance == nullptr) return;
    Storage::LocalDatabase::Instance->Set(*key, 1);
    if (ChangeableObjects::Instance != nullptr) ChangeableObjects::Instance->UpdateTurret();
}

void SpecialEvent::ActivatePermanentCosmeticForSolarPanel() {
    const Storage::StoredKey* key = SkinKey(name, false);
    if (key == nullptr || Storage::LocalDatabase::Instance == nullptr) return;
    Storage::LocalDatabase::Instance->Set(*key, 1);
    if (GameSiloManager* silo = GameSiloManager::Instance) {
        silo->UpdateSolarPanels();
        silo->SiloBuildingOnStart();
    }
}

}  // namespace Ondara
