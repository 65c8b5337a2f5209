/*
 * Keeps the basic research effects in step with the levels of the items in tierList. On waking it
 * registers the level keys, loads the levels and, after a short delay, resets the effect fields
 * and rebuilds them. The same rebuild sums the total level count, which decides the building
 * stage, the locked tiers and whether the research reminder still runs. A level changed elsewhere
 * therefore counts here only after RefreshAllResearchValues has run.
 */
#include "Economy/Research/ResearchManager.h"

#include <cmath>
#include <limits>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/EconomyMath.h"
#include "Economy/KeyStore.h"
#include "Economy/Research/ResearchLevels.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Foundation/Views/CloudSaveView.h"
#include "Economy/Views/ResearchPanelView.h"
#include "Foundation/Views/TutorialView.h"
#include "Engine/Time/Time.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Utils/AsyncTimingUtils.h"

namespace Ondara {

namespace {
constexpr double EFFECTS_DELAY_SECONDS = 0.25;
}

void ResearchManager::Awake() {
    // Keys come first: InitData reads each level through the StoredKey that this call fills in.
    InitializeStoredKeys();
    InitData();
    // A negative stored counter would shorten the reminder's wait, so it is raised to 0.
    notifCounter = std::max(0, KeyStore().GetInt(Storage::LocalData::NotifCounter));
    // The levels are loaded by now, but the effect fields and totalResearchNum do not reflect them
    // until this delayed refresh has run.
    AsyncTimingUtils::WaitAndDo<ResearchManager>(Engine::TimeSpan::FromSeconds(EFFECTS_DELAY_SECONDS),
                                                 [](ResearchManager& research) { research.RefreshAllResearchValues(true); });
}

void ResearchManager::InitializeStoredKeys() {
    Research::RegisterLevelKeys(tierList, false, [](const auto& item) { return item.researchName; });
}

void ResearchManager::InitData() { Research::LoadLevels(tierList); }

// Puts the fields back to what no research amounts to: 1 for factors, 0 for added amounts. A new
// effect field belongs here too, or it would carry its old value into the next refresh.
void ResearchManager::ResetAllResearchValues() {
    aIncreaseMineralValueByRate = 1;
    bIncreaseMineralValueByRate = 1;
    cRocketFlowBonusByRate = 1;
    dSpaceRocketReplenishRate = 1;
    eIncreaseSpaceRocketCapacityByValue = 0;
    fEachMiningSiteAddsAstronautByValue = 0;
    hIncreaseAllMiningSitesCapacityByRate = 1;
    iIncreaseVehicleCapacityByRate = 1;
    kIncreaseFleetSizeByValue = 0;
    mIncreaseVehicleCapacityBySpeedRate = 1;
    nDoublesMineralValueByValue = 1;
    oMaxRocketFlowBonus = 0;
}

// Rebuilds everything from the levels instead of adding the latest purchase, so it can run at any
// time and as often as needed. With refreshExternal false, the colony and shipping managers are
// not told of new capacities.
void ResearchManager::RefreshAllResearchValues(bool refreshExternal) {
    ResetAllResearchValues();
    totalResearchNum = 0;
    for (const auto& tier : tierList) {
        for (const auto& item : tier.tierSpec) {
            const int level = item->currentResearchNum;
            const double magnitude = static_cast<double>(item->magnitudePerResearch);
            // The item's whole contribution: level 4 at magnitude 25 passes 100 to its setter.
            const double value = level * magnitude;
            totalResearchNum += level;
            switch (item->researchType) {
                case ResearchType::aIncreaseMineralValueByRate: AIMVBR(value); break;
                case ResearchType::bIncreaseAstronautMiningRate: BIMVBR(value); break;
                case ResearchType::cRocketFlowBonusByRate: CRFBBR(value); break;
                case ResearchType::dSpaceRocketReplenishRate: DSRRR(value); break;
                case ResearchType::eIncreaseSpaceRocketCapacityByValue: EISRCBV(value); break;
                case ResearchType::fEachMiningSiteAddsAstronautByValue: FEMSAABV(value); break;
                case ResearchType::hIncreaseAllMiningSitesCapacityByRate:
                    // The setter runs before the outside call, so the colonies are refreshed with
                    // this item's value in place; the two vehicle cases below keep the same order.
                    HIAMSCBR(value);
                    if (refreshExternal && GameColoniesManager::Instance != nullptr) {
                        GameColoniesManager::Instance->ResearchColonyCapacity();
                    }
                    break;
                case ResearchType::iIncreaseVehicleCapacityByRate:
                    IIVCBR(value);
                    if (refreshExternal && ShippingManager::Instance != nullptr) ShippingManager::Instance->ResearchCarCapacity();
                    break;
                case ResearchType::kIncreaseFleetSizeByValue: KIFSBV(value); break;
                case ResearchType::mIncreaseVehicleCapacityBySpeedRate:
                    MIVCBSR(value);
                    if (refreshExternal && ShippingManager::Instance != nullptr) ShippingManager::Instance->ResearchCarCapacity();
                    break;
                case ResearchType::nDoublesMineralValueByValue:
                    // Takes 2 to the power of the level in place of value, so level 3 passes 8
                    // whatever the magnitude.
                    NDMVBV(static_cast<double>(EconomyMath::FloatPow(2, static_cast<float>(level))));
                    break;
                case ResearchType::oMaxRocketFlowBonus: OMRFB(value); break;
            }
        }
    }
    UpdateResearchBuilding(totalResearchNum);
}

// Each limit belongs to the higher stage: 69 levels give stage 0, 70 give stage 1, and 650 or more
// give stage 4.
int ResearchManager::ResearchBuildingStage(int researchCount) {
    if (researchCount < 70) return 0;
    if (researchCount < 180) return 1;
    if (researchCount < 350) return 2;
    if (researchCount < 650) return 3;
    return 4;
}

void ResearchManager::UpdateResearchBuilding(int researchCount) {
    // Turning every stage off first leaves at most one building visible, whichever was shown
    // before.
    for (auto& stage : researchBuildings) {
        if (stage) stage->SetActive(false);
    }
    const int stage = ResearchBuildingStage(researchCount);
    if (stage < static_cast<int>(researchBuildings.size()) && researchBuildings[static_cast<std::size_t>(stage)]) {
        researchBuildings[static_cast<std::size_t>(stage)]->SetActive(true);
    }
    // Stored even when the list has no object for this stage.
    KeyStore().Set(Storage::LocalData::ResearchBuildingLevel, stage);
}

bool ResearchManager::IsTierLocked(int tierNum) const {
    // A tier without an entry in tierLockList stays locked, whatever the total.
    if (tierNum < 0 || tierNum >= static_cast<int>(tierLockList.size())) return true;
    // Reaching the threshold is enough: with an entry of 30, a total of 29 is locked and 30 is
    // open.
    return totalResearchNum < tierLockList[static_cast<std::size_t>(tierNum)];
}

// Advances by the frame time on each call, so it is meant to be called once per frame.
void ResearchManager::CheckResearchNotificationTimer() {
    if (totalResearchNum >= NOTICE_STOP_LEVELS) return;
    // In float: a stored counter near the int limit must not overflow here.
    if (researchTimer < NOTICE_MAX_SECONDS && researchTimer < (static_cast<float>(notifCounter) + 3) * 10.0f) {
        researchTimer += Engine::Time::deltaTime();
        return;
    }
    // Reset even if the reminder is held back below; the full wait then starts again with the
    // counter unchanged.
    researchTimer = 0;
    if (TutorialView::LockedPhaseOver() && !CloudSaveView::WaitForCloudSaveNow()) {
        ManagerCalls::Notify("researchwarning", true);
        // A counter at the int limit stays there, and is not written again.
        if (notifCounter < std::numeric_limits<int>::max()) {
            notifCounter += 1;
            KeyStore().Set(Storage::LocalData::NotifCounter, notifCounter);
        }
    }
}

// Sets both tab objects, as its epic counterpart does, so the two are not shown together; an unset
// one is skipped.
void ResearchManager::OpenResearchTab() {
    if (researchObj) researchObj->SetActive(true);
    if (epicResearchObj) epicResearchObj->SetActive(false);
}

void ResearchManager::OpenEpicResearchTab() {
    if (researchObj) researchObj->SetActive(false);
    if (epicResearchObj) epicResearchObj->SetActive(true);
}

void ResearchManager::CloseResearchPopup() { ManagerCalls::CloseScenes(false); }

void ResearchManager::RefreshLanguage() {
    if (researchPanelController) researchPanelController->RefreshLanguage();
}

}  // namespace Ondara
