#include "LiveOps/Rewards/UfoBank.h"

#include <algorithm>

#include "Economy/KeyStore.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Time/Time.h"
#include "Foundation/Storage/LocalData.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"

namespace Ondara {

double UfoBank::Capacity() const {
    if (ufoBankList.empty()) return 0;
    return ufoBankList[static_cast<std::size_t>(std::clamp(ufoBankLevel, 0, static_cast<int>(ufoBankList.size()) - 1))].maxCapacity;
}

void UfoBank::SavedGemPlus(double amount) {
    const bool premium = GalaxyClubSubscriptionManager::IsPremiumActiveNow();
    if (Engine::Time::time() <= 1) return;
    const double capacity = Capacity();
    if (gatheredGem <= capacity) {
        gatheredGem += premium ? 2 * amount : amount;
        if (gatheredGem > capacity) gatheredGem = capacity;
    }
    SetMyGatheredDiamonds();
}

void UfoBank::PurchaseGatheredGem() {
    if (gatheredGem < 1 || AnimalCreator::Instance == nullptr) return;
    AnimalCreator::Instance->AddGem(gatheredGem, Analytics::ResourceSource("iap", "gem_collector"));
    gatheredGem = 0;
    ufoBankLevel = std::min(ufoBankLevel + 1, std::max(0, static_cast<int>(ufoBankList.size()) - 1));
    SetMyGatheredDiamonds();
}

void UfoBank::GetMyGatheredDiamonds() {
    auto& store = KeyStore();
    gatheredGem = ReadStoredDouble(Storage::LocalData::GatheredGem);
    const int level = store.GetInt(Storage::LocalData::BankLevel);
    if (level != 0) ufoBankLevel = level;
    // A saved level outside the list is held to it.
    ufoBankLevel = std::clamp(ufoBankLevel, 0, std::max(0, static_cast<int>(ufoBankList.size()) - 1));
}

void UfoBank::SetMyGatheredDiamonds() {
    auto& store = KeyStore();
    store.SetDouble(Storage::LocalData::GatheredGem, gatheredGem);
    store.Set(Storage::LocalData::BankLevel, ufoBankLevel);
}

}  // namespace Ondara
