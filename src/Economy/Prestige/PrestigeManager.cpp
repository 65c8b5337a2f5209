#include "Economy/Prestige/PrestigeManager.h"

#include "Economy/KeyStore.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Foundation/Storage/LocalData.h"

namespace Ondara {

double PrestigeManager::IncomeFactor() {
    const double banked = Instance != nullptr ? Instance->prestigeStable : 0;
    const double bonus = EpicResearchManager::Instance != nullptr ? EpicResearchManager::Instance->kSciencePointBonus : 1;
    return banked * 0.1 * bonus + 1;
}

void PrestigeManager::Awake() {
    prestigeStable = ReadStoredDouble(Storage::LocalData::PrestigeStable, MAX_STORED_POINTS);
    prestigeGathered = ReadStoredDouble(Storage::LocalData::PrestigeGathered, MAX_STORED_POINTS);
}

}  // namespace Ondara
