/*
 * Carries out the single steps of a product's grant by calling the manager that owns each thing
 * given. RunGrantStep picks the action by the step's kind, and the helpers above it handle those
 * that need a lookup or several calls. Managers are reached through their Instance pointers, which
 * are checked for null first, so a step can pass without effect and without telling its caller.
 */
#include "LiveOps/Purchases/Products/PackGrant.h"

#include <algorithm>

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchDataController.h"
#include "Economy/Silo/GameSiloManager.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Interface/Research/ResearchPanelController.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"
#include "LiveOps/Rewards/UfoBank.h"
#include "LiveOps/Shop/PurchasableItemManager.h"
#include "LiveOps/SpecialEvents/SeasonalEvents.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "World/Turret/BoostManagement.h"

namespace Ondara::IAP::Common::PurchasableItems {

namespace {

using Kind = GrantStep::Kind;
using Storage::LocalData;

// The boost is looked up by this text, so it must match the name in the boost catalogue.
constexpr const char* BOOST_NAME = "Mega Drill Coating";

void TurretLabel() {
    PurchasableItemManager* manager = PurchasableItemManager::Instance;
    if (manager == nullptr) return;
    // Held by reference so that the new text lands on the manager's own item; the refresh comes
    // after the text is set.
    PurchasableItem& turret = manager->GetPurchasableItem("meteorturret");
    turret.PriceText = LocalizationFacade::GetText("iap_active");
    turret.UpdatePriceTexts();
}

// Finds each wanted name among the research panel's rows and upgrades the first match. A name that
// matches no row is skipped silently, and without the panel nothing is granted.
void EpicResearch(const std::vector<std::string>& names) {
    const EpicResearchPanelController* panel = EpicResearchPanelController::Instance;
    if (panel == nullptr) return;
    for (const std::string& wanted : names) {
        for (const auto& row : panel->PanelData) {
            auto* epic = dynamic_cast<EpicResearchData*>(row.get());
            // Both casts can give null, for a row of another type or one with another model, and
            // such rows are passed over.
            const auto* model = epic != nullptr ? dynamic_cast<const EpicResearchManager::EpicResearchModel*>(epic->ResearchModel.get()) : nullptr;
            if (model == nullptr || model->eResearchName != wanted) continue;
            Research::ResearchDataController::DoEpicResearch(*epic, 1, false, true);
            break;
        }
    }
}

// Finds the event whose look is to be given, or null. With amount 0 it must be the active event: a
// "Christmas" step run while another event is active gives no look. Any other amount fetches the
// event by name, active or not.
SkinnedEvent* SkinEvent(const GrantStep& step) {
    const SpecialEventManager* events = SpecialEventManager::Instance;
    if (events == nullptr || step.names.empty()) return nullptr;
    const std::string& eventName = step.names.front();
    SpecialEvent* event = events->GetActiveEvent();
    if (step.amount != 0) {
        event = events->GetEvent(eventName);
    } else if (event != nullptr && event->EventName != eventName) {
        event = nullptr;
    }
    return dynamic_cast<SkinnedEvent*>(event);
}

void PremiumMembership() {
    GalaxyClubSubscriptionManager* premium = GalaxyClubSubscriptionManager::Instance;
    if (premium != nullptr) premium->IsGalaxyClubSubscribed = true;
    if (UfoBank* bank = UfoBank::Instance) {
        // The size is cast before the subtraction, so an empty list gives 0 instead of wrapping
        // round. With three entries the last level is 2: level 1 moves up to 2, and level 2 stays
        // there.
        const int last = std::max(0, static_cast<int>(bank->ufoBankList.size()) - 1);
        bank->ufoBankLevel = std::clamp(bank->ufoBankLevel + 1, 0, last);
        if (Storage::LocalDatabase::Instance != nullptr) Storage::LocalDatabase::Instance->Set(LocalData::BankLevel, bank->ufoBankLevel);
    }
    // Comes last, once the subscribed flag and the bank's new level are in place.
    if (premium != nullptr) premium->ActivatePrivileges();
}

}  // namespace

// Exceptions are not caught here; PackProduct::OnPurchase catches them around each step.
void RunGrantStep(const GrantStep& step) {
    switch (step.kind) {
        case Kind::TURRET:
            if (BoostManagement::Instance != nullptr) BoostManagement::Instance->TurretGetIAP();
            break;
        case Kind::TURRET_LABEL:
            TurretLabel();
            break;
        case Kind::ADVANCED_SOLAR:
            if (GameSiloManager::Instance != nullptr) GameSiloManager::Instance->AdvancedSiloDo();
            break;
        case Kind::WHEEL_SPINS:
            if (Storage::LocalDatabase::Instance != nullptr) Storage::LocalDatabase::Instance->IncreaseInt(LocalData::WheelSpinNum, step.amount);
            break;
        case Kind::EPIC_RESEARCH:
            EpicResearch(step.names);
            break;
        case Kind::TURRET_SKIN:
            if (auto event = SkinEvent(step)) event->ActivatePermanentCosmeticForTurret();
            break;
        case Kind::SOLAR_SKIN:
            if (auto event = SkinEvent(step)) event->ActivatePermanentCosmeticForSolarPanel();
            break;
        case Kind::BOOST:
            if (auto* boosts = Boosts::BoostManager::Instance) boosts->BuyBoost(boosts->GetBoostByName(BOOST_NAME), false);
            break;
        case Kind::COLLECTOR_PAYOUT:
            if (UfoBank::Instance != nullptr) UfoBank::Instance->PurchaseGatheredGem();
            break;
        case Kind::PREMIUM:
            PremiumMembership();
            break;
    }
}

}  // namespace Ondara::IAP::Common::PurchasableItems
