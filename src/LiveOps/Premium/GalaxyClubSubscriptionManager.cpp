#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"

#include <string>

#include "Economy/KeyStore.h"
#include "Engine/Text/DateText.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Storage/LocalData.h"

namespace Ondara {

namespace {

using Storage::LocalData;

void ReadDate(const Storage::StoredKey& key, Engine::DateTime& field) {
    if (Storage::LocalDatabase::Instance == nullptr) return;
    const std::string text = KeyStore().GetString(key);
    Engine::DateTime parsed;
    if (!text.empty() && Engine::Text::TryParseInvariantDate(text, parsed)) field = parsed;
}

}  // namespace

void GalaxyClubSubscriptionManager::Awake() {
    ReadDate(LocalData::TempPremiumStartDate, tempPremiumStartDate);
    ReadDate(LocalData::TempPremiumEndDate, tempPremiumEndDate);
}

bool GalaxyClubSubscriptionManager::IsTemporaryPremiumActive() const {
    return tempPremiumEndDate.Ticks() > Engine::Clock::LocalNow().Ticks();
}

void GalaxyClubSubscriptionManager::GiveTemporaryPremium(Engine::TimeSpan duration) {
    tempPremiumStartDate = Engine::Clock::LocalNow();
    tempPremiumEndDate = tempPremiumStartDate + duration;
    KeyStore().Set(LocalData::TempPremiumStartDate, Engine::Text::FormatInvariantDate(tempPremiumStartDate));
    KeyStore().Set(LocalData::TempPremiumEndDate, Engine::Text::FormatInvariantDate(tempPremiumEndDate));
}

void GalaxyClubSubscriptionManager::Update() {
    if (RewardedAdManager::Instance != nullptr) RewardedAdManager::Instance->RemoveAds = IsPremiumActive();
}

}  // namespace Ondara
