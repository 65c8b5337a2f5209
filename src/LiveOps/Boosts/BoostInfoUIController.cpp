/*
 * Hands the double-earning boost to the status view for drawing and passes a request to watch an
 * ad on to the double-earning manager; where the manager needed is absent, nothing happens.
 */
#include "LiveOps/Boosts/BoostInfoUIController.h"

#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Boosts/DoubleEarningBoostManager.h"

namespace Ondara::UI {

void BoostInfoUIController::RefreshDoubleEarningInfoPanel() {
    const Ondara::Boosts::BoostManager* manager = Ondara::Boosts::BoostManager::Instance;
    // GetBoostByName throws while the catalogue is unread, so an uninitialized manager has to be
    // ruled out first.
    if (manager == nullptr || !manager->Initialized) return;
    status.Redraw(manager->GetBoostByName(Ondara::Boosts::DOUBLE_EARNING));
}

void BoostInfoUIController::WatchAd() {
    if (Ondara::Boosts::DoubleEarningBoostManager::Instance != nullptr) Ondara::Boosts::DoubleEarningBoostManager::Instance->WatchAd();
}

}  // namespace Ondara::UI
