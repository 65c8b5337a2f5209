#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/PersistentSingleton.h"
#include "Foundation/Ads/RewardedAdType.h"
#include "Services/Ads/RewardedVideoService.h"

namespace Ondara::Ads {

// The rewarded videos of the game: tells whether one is ready, shows one under
// its placement's name and, when the video closes after the network confirmed
// the reward, hands the reward to the feature that offered it. While the
// premium membership's privileges hold (RemoveAds) there is no video: the
// reward is granted at once. Counts the confirmed videos for analytics.
// Survives scene loads.
//
// Features bind their reward by placement (SetRewardHandler); the table
// belongs to the runtime, so it outlives scene loads. A placement whose
// feature is not there grants nothing and says so once.
class RewardedAdManager : public Engine::PersistentSingleton<RewardedAdManager>, public Services::RewardedVideoListener {
public:
    using RewardHandler = std::function<void()>;

    static constexpr const char* DEFAULT_APP_KEY = "246802468";
    static constexpr const char* SHOW_FAILED = "An error occcured while trying to show reward ad video. Error: ";

    bool RemoveAds = false;
    // The placement whose reward is pending; none (0) when there is none.
    RewardedAdType rewardPlacement{};
    // The network confirmed the reward of rewardPlacement and it is not handed out yet.
    bool isRewardCollectible = false;

    bool IsAdReady() const;
    void ShowRewardedAd(RewardedAdType adType);

    // The network's callbacks.
    void OnRewardedVideoAdOpened() override;
    void OnRewardedVideoAdClosed() override;
    void OnRewardedVideoAdRewarded(const std::string& placementName) override;
    void OnRewardedVideoAdShowFailed(const std::string& error) override;
    void OnImpressionSuccess(const Services::ImpressionData& impression) override;

    static void SetRewardHandler(RewardedAdType type, RewardHandler handler);
    // The network the manager uses in this runtime; set before the manager
    // starts. None set: the desktop's local one.
    static void UseService(std::shared_ptr<Services::RewardedVideoService> service);
    static Services::RewardedVideoService* Service();
    // The network in use, made (the local one) when none is set yet.
    static Services::RewardedVideoService* RequireService();
    // Whether an ad can be shown now; false while no manager exists.
    static bool AdReady() { return Instance != nullptr && Instance->IsAdReady(); }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void Confirm(RewardedAdType placement);
    void HandOut(RewardedAdType placement);
    static void CountWatchedAd();
};

}  // namespace Ondara::Ads

namespace Ondara {
using Ads::RewardedAdManager;
using Ads::RewardedAdType;
}  // namespace Ondara
