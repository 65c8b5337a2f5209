#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIText.h"

namespace Ondara::WheelOfFortune {

// One slice of the wheel as the scene sets it; chance, weight and index are
// filled when the wheel is built.
struct WheelSlice {
    enum class RewardType { DoubleEarning = 0, SpinEarning = 1, Gem = 2, AstroClicker = 3, GemVault = 4, Premium = 5, PiggyBank = 6 };
    enum class GemLevel { Low = 0, Mid = 1, High = 2 };

    std::string sliceIcon;
    std::string sliceDescription;  // localization key
    RewardType rewardType = RewardType::Gem;
    GemLevel gemLevel = GemLevel::Low;
    double chance = 100;
    int Index = 0;
    double _weight = 0;  // this slice's chance plus every earlier one's
};

// The drawn look of one slice.
class WheelSliceView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> parentTransform;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::UIText> description;
    Engine::Ref<Engine::UIText> rewardAmount;

    void OnCloned(const Engine::CloneMap& map) override {
        parentTransform = map.Map(parentTransform);
        background = map.Map(background);
        icon = map.Map(icon);
        description = map.Map(description);
        rewardAmount = map.Map(rewardAmount);
    }
};

}  // namespace Ondara::WheelOfFortune
