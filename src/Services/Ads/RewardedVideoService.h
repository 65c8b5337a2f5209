#pragma once

#include <optional>
#include <string>

namespace Services {

// What the ad network tells about one shown ad; revenue only when it reports one.
struct ImpressionData {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    std::optional<double> revenue;
};

// The rewarded-video service's callbacks, called on the main thread from the frame loop.
class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener() = default;
    virtual void OnRewardedVideoAdOpened() = 0;
    virtual void OnRewardedVideoAdClosed() = 0;
    // The player earned the reward of the placement shown.
    virtual void OnRewardedVideoAdRewarded(const std::string& placementName) = 0;
    virtual void OnRewardedVideoAdShowFailed(const std::string& error) = 0;
    virtual void OnImpressionSuccess(const ImpressionData& impression) = 0;
};

// The rewarded-video ad network: loads videos on its own and shows one by placement name.
class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;
    // Starts the service for the rewarded-video unit only.
    virtual void Init(const std::string& appKey) = 0;
    // Writes the service's diagnostics of its set-up to the log.
    virtual void ValidateIntegration() = 0;
    // listener may be null: nobody is told.
    virtual void SetListener(RewardedVideoListener* listener) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placementName) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace Services
