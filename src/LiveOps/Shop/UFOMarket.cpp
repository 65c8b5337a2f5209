/*
 * Forwards the turret purchase to the purchase manager and does nothing while there is none.
 */
#include "LiveOps/Shop/UFOMarket.h"

#include "LiveOps/Purchases/IAPManager.h"

namespace Ondara {

namespace {

using IAP::Common::IAPManager;

void Buy(void (IAPManager::*buy)()) {
    if (IAPManager::Instance != nullptr) (IAPManager::Instance->*buy)();
}

}  // namespace

void UFOMarket::MeteorTurret() { Buy(&IAPManager::BuyTurret); }

}  // namespace Ondara
