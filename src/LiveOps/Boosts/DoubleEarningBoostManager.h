#pragma once

#include <string>

#include "Engine/Async/Coroutine.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Time/DateTime.h"

namespace Engine {
class Animator;
class GameObject;
class UIText;
}  // namespace Engine

namespace Ondara::Boosts {

// The ad-paid "Double Earning" boost: the watch flow, its claim panel, the
// stack of watches, the crane while it runs and the count-based gem reward.
class DoubleEarningBoostManager : public Engine::SceneSingleton<DoubleEarningBoostManager> {
public:
    static constexpr float BASE_MAX_LIMIT = 3600.0f;
    static constexpr const char* BOOST_STATE = "BoostState";

    // The base cap of the boost's time left, in seconds.
    float doubleEarningBoostMaxLimit = BASE_MAX_LIMIT;
    // After how long the gem reward state resets; written by the remote configuration.
    double CooldownInHours = 8.0;
    // Watches added to the current run; stored under "doubleearningbooststack".
    int doubleEarningBoostCounter = 0;

    Engine::Ref<Engine::GameObject> doubleEarningClaimPanel;
    Engine::Ref<Engine::Animator> doubleEarningAnim;
    Engine::Ref<Engine::UIText> doubleEarningGemAmountText;

    // The gems a collect tap would pay now; 0 when none is due.
    int GemRewardDue() const;

    void WatchAd();
    void PlayDoubleEarningClaimAnimation();
    void ActivateBoost();
    void CollectGemReward();
    float GetDoubleEarningMaxBoostTime() const;
    void ResetBoostStatusIfNecessary();

protected:
    void Awake() override;
    void Start() override;

private:
    void StoreRewardState();
    Engine::Task<void> CheckAnimationTask();
    void PayGems(int gems);

    int boostCount = 0;
    Engine::DateTime lastBoostTime = Engine::DateTime::MinValue;
    bool isDailyBoostRewardCollected = false;
    int collectCount = 0;
};

}  // namespace Ondara::Boosts
