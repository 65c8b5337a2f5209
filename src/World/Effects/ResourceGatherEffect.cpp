#include "World/Effects/ResourceGatherEffect.h"

#include "Economy/Views/GemCollectorView.h"
#include "Economy/Wallet/AnimalCreator.h"

namespace Ondara {

void ResourceGatherEffect::GiveMoneyWithAnimation(double amount, Engine::Vector3 origin,
                                                  const Analytics::ResourceSource& source) {
    (void)origin;
    if (AnimalCreator::Instance != nullptr) AnimalCreator::Instance->AddMoney(amount, true, source);
}

void ResourceGatherEffect::GiveGemWithAnimation(double amount, Engine::Vector3 origin,
                                                const Analytics::ResourceSource& source, bool toGemCollector) {
    (void)origin;
    if (toGemCollector) {
        if (GemCollectorView::Instance != nullptr) GemCollectorView::Instance->SavedGemPlus(amount);
        return;
    }
    if (AnimalCreator::Instance != nullptr) AnimalCreator::Instance->AddGem(amount, source);
}

}  // namespace Ondara
