#include "Foundation/Ads/RewardedAdManager.h"

#include <array>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"

namespace Ondara {

namespace {

constexpr std::size_t PLACEMENT_COUNT = 7;

struct RewardHandlers {
    std::array<RewardedAdManager::RewardHandler, PLACEMENT_COUNT> handlers;
};

RewardHandlers& Handlers() { return Engine::Runtime::Require().GetExtension<RewardHandlers>(); }

}  // namespace

void RewardedAdManager::SetRewardHandler(RewardedAdType type, RewardHandler handler) {
    Handlers().handlers.at(static_cast<std::size_t>(type)) = std::move(handler);
}

void RewardedAdManager::ShowRewardedAd(RewardedAdType type) {
    if (!IsAdReady() || !grantsReward) return;
    const RewardHandler& handler = Handlers().handlers.at(static_cast<std::size_t>(type));
    if (!handler) {
        Engine::Log::Warning("[RewardedAdManager] No reward for placement " + std::to_string(static_cast<int>(type)) + ".");
        return;
    }
    handler();
}

}  // namespace Ondara
