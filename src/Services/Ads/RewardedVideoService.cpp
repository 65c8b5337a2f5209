/*
 * Keeps the rewarded-video service in the current runtime instead of a global. Current lends a
 * plain pointer and leaves ownership with the slot; without a runtime it returns null.
 */
#include "Services/Ads/RewardedVideoService.h"

#include "Engine/Core/Runtime.h"

namespace Services {

namespace {

// The runtime's slot for the service.
struct InstalledRewardedVideo {
    std::shared_ptr<RewardedVideoService> service;
};

}  // namespace

RewardedVideoService* RewardedVideoService::Current() {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    const auto* slot = runtime != nullptr ? runtime->FindExtension<InstalledRewardedVideo>() : nullptr;
    return slot != nullptr ? slot->service.get() : nullptr;
}

void RewardedVideoService::Install(std::shared_ptr<RewardedVideoService> service) {
    // Installing again replaces the service and gives up the slot's share of the earlier one.
    if (Engine::Runtime* runtime = Engine::Runtime::Current()) runtime->GetExtension<InstalledRewardedVideo>().service = std::move(service);
}

}  // namespace Services
