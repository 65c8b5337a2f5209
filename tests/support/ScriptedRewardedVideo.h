#pragma once

#include <optional>
#include <string>
#include <memory>
#include <vector>

#include "Foundation/Ads/RewardedAdManager.h"
#include "Services/Ads/RewardedVideoService.h"

namespace Testing {

// A rewarded-video network for tests: on show it grants (opened, impression,
// rewarded, closed), refuses (opened, closed without reward) or fails, as it
// is told; with holdOpen it stops after opening, and the test plays the rest
// with Reward and Close.
class ScriptedRewardedVideo : public Services::RewardedVideoService {
public:
    enum class Outcome { GRANT, REFUSE, FAIL };

    void Init(const std::string& key) override { appKey = key; }
    void ValidateIntegration() override { ++validations; }
    void SetListener(Services::RewardedVideoListener* value) override { listener = value; }
    bool IsRewardedVideoAvailable() const override { return available; }
    void ShowRewardedVideo(const std::string& placementName) override {
        shown.push_back(placementName);
        if (listener == nullptr) return;
        if (outcome == Outcome::FAIL) {
            listener->OnRewardedVideoAdShowFailed(failure);
            return;
        }
        listener->OnRewardedVideoAdOpened();
        listener->OnImpressionSuccess({"scripted", "rewarded_video", placementName, revenue});
        if (holdOpen) return;
        if (outcome == Outcome::GRANT) listener->OnRewardedVideoAdRewarded(placementName);
        listener->OnRewardedVideoAdClosed();
    }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

    void Reward(const std::string& placementName) const { listener->OnRewardedVideoAdRewarded(placementName); }
    void Close() const { listener->OnRewardedVideoAdClosed(); }

    bool available = true;
    Outcome outcome = Outcome::GRANT;
    bool holdOpen = false;
    std::string failure = "no fill";
    std::optional<double> revenue = 0.01;

    std::string appKey;
    int validations = 0;
    std::vector<std::string> shown;
    std::vector<bool> pauses;
    Services::RewardedVideoListener* listener = nullptr;
};

// A scripted network for the rewarded ads of the current runtime, installed
// before or after the manager starts.
inline std::shared_ptr<ScriptedRewardedVideo> InstallScriptedVideo() {
    auto video = std::make_shared<ScriptedRewardedVideo>();
    Ondara::Ads::RewardedAdManager::UseService(video);
    return video;
}

}  // namespace Testing
