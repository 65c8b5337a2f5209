#pragma once

#include <string>

#include "Engine/Async/CancellationTokenSource.h"
#include "Engine/Async/Task.h"
#include "Services/Ads/RewardedVideoService.h"

namespace Services {

class LocalRewardedVideoService;

// Puts the local "video" on screen while it plays: told when one starts and
// when it is over; the close button it draws calls Close.
class LocalVideoPresenter {
public:
    virtual ~LocalVideoPresenter() = default;
    virtual void Present(LocalRewardedVideoService& video) = 0;
    virtual void Dismiss() = 0;
};

// The desktop's rewarded-video network: a video "loads" for loadSeconds of
// unscaled time after start and after each show, plays for videoSeconds and
// earns its reward when it has played to the end. Closed before that it earns
// nothing. With a presenter the player closes it; without one (headless) it
// closes itself once played. Every show reports one impression with revenue.
class LocalRewardedVideoService final : public RewardedVideoService {
public:
    struct Settings {
        double loadSeconds = 3;
        double videoSeconds = 5;
        double revenue = 0.002;
    };

    static constexpr const char* NETWORK_NAME = "desktop";
    static constexpr const char* AD_UNIT = "rewarded_video";
    static constexpr const char* NOT_AVAILABLE = "No rewarded video is loaded.";

    LocalRewardedVideoService() : LocalRewardedVideoService(Settings{}) {}
    explicit LocalRewardedVideoService(const Settings& settings) : settings(settings) {}
    ~LocalRewardedVideoService() override;

    void Init(const std::string& appKey) override;
    void ValidateIntegration() override;
    void SetListener(RewardedVideoListener* value) override { listener = value; }
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(const std::string& placementName) override;
    void OnApplicationPause(bool paused) override { applicationPaused = paused; }

    // Null: headless, the video closes itself.
    void SetPresenter(LocalVideoPresenter* value) { presenter = value; }
    LocalVideoPresenter* currentPresenter() const { return presenter; }

    bool IsShowing() const { return showing; }
    const std::string& placement() const { return shownPlacement; }
    // Seconds left until the reward is earned; 0 once it is.
    double RemainingSeconds() const;
    bool IsRewardEarned() const { return rewardEarned; }
    // The player closes the video (early or after the reward).
    void Close();

private:
    Engine::Task<void> Play(Engine::CancellationToken token);
    static double Now();

    Settings settings;
    RewardedVideoListener* listener = nullptr;
    LocalVideoPresenter* presenter = nullptr;
    Engine::CancellationTokenSource playing;
    std::string shownPlacement;
    double loadStartedAt = 0;
    double startedAt = 0;
    bool initialized = false;
    bool showing = false;
    bool rewardEarned = false;
    bool applicationPaused = false;
};

}  // namespace Services
