#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Time/DateTime.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Storage/StoredKey.h"
#include "LiveOps/Wheel/WheelSlice.h"

namespace Engine {
class Tween;
}

namespace Ondara::WheelOfFortune {

class WheelOfFortunePanelDisplay;

// The Christmas wheel of fortune: builds the wheel from its slices while the
// Christmas discount runs, weighs the slices by their remote chances, turns
// the wheel onto a weighted pick and pays a claimed slice. It owns the
// wheel's remote numbers and keeps the HUD badge's dot current.
class WheelOfFortuneManager : public Engine::SceneSingleton<WheelOfFortuneManager> {
public:
    static constexpr int minSliceNum = 2;
    static constexpr int maxSliceNum = 12;

    Engine::Ref<Engine::Image> wheelOfFortuneBadge;
    Engine::Ref<Engine::Image> wheelOfFortuneBadgeNotifyIcon;
    Engine::Ref<WheelOfFortunePanelDisplay> wheelOfFortunePanelDisplay;
    Engine::Ref<Engine::GameObject> wheelSeparatorTemplate;
    Engine::Ref<Engine::RectTransform> wheelSeparatorsParentTransform;
    Engine::Ref<Engine::GameObject> wheelSliceTemplate;
    Engine::Ref<Engine::RectTransform> wheelSlicesParentTransform;
    Engine::Ref<Engine::RectTransform> wheelOfFortuneTransform;
    Engine::Ref<Engine::RectTransform> wheelCircleTransform;
    Engine::Ref<Engine::GameObject> wheelOfFortuneDisplayObject;

    int spinDuration = 8;
    float wheelSize = 1.4f;
    std::vector<WheelSlice> wheelSlices;
    std::vector<Engine::Ref<WheelSliceView>> _wheelSliceViews;
    float sliceAngle = 0;
    float halfSliceAngle = 0;
    double accumulatedWeight = 0;
    std::vector<int> nonZeroChancesIndices;

    double FreeDailyCooldownInHours = 24;
    double FreeDailyExtraSpinCooldownInHours = 24;
    double freeDailySpinAmount = 1;
    double freeDailyExtraSpinAmount = 3;
    double lowPiggyAmount = 500;
    double midPiggyAmount = 1000;
    double highPiggyAmount = 5000;
    double lowGemAmount = 10;
    double midGemAmount = 250;
    double highGemAmount = 1000;
    double spinAmount = 1;
    double lowPiggyChance = 20;
    double midPiggyChance = 15;
    double highPiggyChance = 7;
    double lowGemChance = 20;
    double midGemChance = 5;
    double highGemChance = 3;
    double extraSpinChance = 20;
    double astroClickerChance = 10;

    Engine::DateTime wheelOfFortuneEndDate;

    bool IsSpinning() const { return spinning; }
    // True once the wheel is drawn and at least one slice can be landed on.
    bool CanSpin() const { return built && !nonZeroChancesIndices.empty(); }

    void OnSpinStart(std::function<void()> action) { _onSpinStartEvent = std::move(action); }
    void OnSpinEnd(std::function<void(const WheelSlice&)> action) { _onSpinEndEvent = std::move(action); }
    void Spin();
    // The weighted pick of a spin; a slice of chance 0 (drawn only when the
    // draw is exactly 0) gives way to a slice that has a chance.
    int ChooseSlice();
    // Pays a slice's reward; false (and nothing paid) for a kind or level the wheel does not support.
    bool GiveReward(const WheelSlice& slice);

    void OpenWheelOfFortunePanel();
    void CloseWheelOfFortunePanel();
    void GiveExtraSpinReward();

    // The slice a finished spin landed on (its index + 1, 0 for none), kept
    // until it is claimed so that no spin already spent is lost to a scene
    // load; registered with the other keys, so the cloud copy carries it.
    static inline const Storage::StoredKey PendingSliceKey{"wheelpendingslice", true, Storage::StoredKeyType::INT};
    void StorePendingSlice(const WheelSlice& slice);
    void ClearPendingSlice();

    // The drawn view of slice index (the child at that index of the slices' parent).
    WheelSliceView* SliceViewAt(int index) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The amount a slice shows ("+1", "250", empty for the research); empty when unsupported.
    std::string RewardAmountText(const WheelSlice& slice) const;
    // The chance of a slice's kind and level; negative for an unsupported one.
    double ChanceOf(const WheelSlice& slice) const;
    Engine::Coroutine CheckChristmasEventDate();
    bool CheckIsEventActive();
    // Before anything reads the slices, so a stored index means the same slice on the wheel.
    void DropUnsupportedSlices();
    void SetAngles();
    bool Generate();
    Engine::GameObject* InstantiateWheelSlice(Engine::GameObject* from);
    bool DrawSlice(int index, Engine::GameObject* resized);
    void SetRewardAmountTexts(const WheelSlice& slice, WheelSliceView& sliceView);
    void CalculateWeightsAndIndices();
    Engine::Coroutine UpdateBadgeFreeSpinIcon();
    int GetRandomSliceIndex();
    float GetTargetRotation(int index, float& currentAngle, float& prevAngle);
    void PayPendingSlice();
    void Tick();
    double NextDouble();

    std::function<void()> _onSpinStartEvent;
    std::function<void(const WheelSlice&)> _onSpinEndEvent;
    std::mt19937_64 rand;
    bool spinning = false;
    bool built = false;
    // The tick sound's state during a turn.
    float tickCurrentAngle = 0;
    float tickPrevAngle = 0;
    bool tickOnLine = false;
};

}  // namespace Ondara::WheelOfFortune

namespace Ondara {
using WheelOfFortune::WheelOfFortuneManager;
}  // namespace Ondara
