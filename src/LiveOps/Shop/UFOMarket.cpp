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
void UFOMarket::BoxofDiamonds() { Buy(&IAPManager::BuyBoxofDiamonds); }
void UFOMarket::SpaceCart() { Buy(&IAPManager::BuySpaceCart); }
void UFOMarket::DiamondsPile() { Buy(&IAPManager::BuyDiamondsPile); }
void UFOMarket::AdvancedSilo() { Buy(&IAPManager::BuySolarPanel); }
void UFOMarket::RocketofGems() { Buy(&IAPManager::BuyRocketofGems); }
void UFOMarket::HouseofGems() { Buy(&IAPManager::BuyHouseofGems); }
void UFOMarket::xMasSkinBundle() { Buy(&IAPManager::BuyChristmasSkinBundle); }
void UFOMarket::xMasSolar() { Buy(&IAPManager::BuyChristmasSolar); }
void UFOMarket::xMasTurret() { Buy(&IAPManager::BuyChristmasTurret); }
void UFOMarket::ValentineSkinBundle() { Buy(&IAPManager::BuyValentineSkinBundle); }
void UFOMarket::ValentineSolar() { Buy(&IAPManager::BuyValentineSolar); }
void UFOMarket::ValentineTurret() { Buy(&IAPManager::BuyValentineTurret); }
void UFOMarket::GalaxyClubMembership() { Buy(&IAPManager::BuyGalaxyClubMembership); }

}  // namespace Ondara
