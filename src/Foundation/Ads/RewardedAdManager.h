#pragma once

#include <functional>
#include <string>

#include "Engine/Core/PersistentSingleton.h"

namespace Ondara {

// The placements of rewarded videos.
enum class RewardedAdType { Reboot, Turret, WelcomeBack2X, Boost, Random, WheelOfFortune, Snowman };

// Stand-in until its subsystem is built: IsAdReady, and ShowRewardedAd calling the placement's reward handler once the video is watched.
// Features register their reward by placement; the table belongs to the
// runtime, so it outlives scene loads. Until the video service lands a shown
// video is watched at once, unless grantsReward is off (the player closed it
// early); adReady off is a video that has not loaded.
class RewardedAdManager : public Engine::PersistentSingleton<RewardedAdManager> {
public:
    using RewardHandler = std::function<void()>;

    bool adReady = true;
    bool grantsReward = true;

    bool IsAdReady() const { return adReady; }
    // Shows the video of the placement; a watched video calls its reward handler.
    void ShowRewardedAd(RewardedAdType type);

    static void SetRewardHandler(RewardedAdType type, RewardHandler handler);
    // Whether an ad can be shown now; false while no manager exists.
    static bool AdReady() { return Instance != nullptr && Instance->IsAdReady(); }
};

}  // namespace Ondara
