#pragma once

#include <string>
#include <vector>

#include "Economy/Views/WelcomeBackView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Engine {
class Button;
class Image;
}

namespace Ondara {
class SliderPercentageBar;
}

namespace Ondara::UI::Display {

// The popup "welcome back": what the solar panels gathered while the game was
// closed, how long the player was away, how full each battery got, the
// storage limit, and the three ways to collect (plain, x2 after an ad, x3 for gems).
class WelcomeBackDisplay : public Engine::SceneSingleton<WelcomeBackDisplay, WelcomeBackView> {
public:
    static constexpr double TRIPLE_GEMS = 75;

    std::string unlockedSprite;
    std::string lockedSprite;
    std::vector<Engine::Ref<SliderPercentageBar>> batterySliders;
    std::vector<Engine::Ref<Engine::GameObject>> sliderOverlayImages;
    std::vector<Engine::Ref<Engine::GameObject>> unlockObjects;
    Engine::Ref<Engine::GameObject> astronautText;
    Engine::Ref<Engine::GameObject> moneyText;
    Engine::Ref<Engine::GameObject> colonyText;
    Engine::Ref<Engine::GameObject> infoMessage;
    Engine::Ref<Engine::Button> x2Button;
    Engine::Ref<Engine::Button> x3Button;
    Engine::Ref<Engine::GameObject> x2ButtonText;
    Engine::Ref<Engine::GameObject> x3ButtonText;
    Engine::Ref<Engine::GameObject> solarLimitText;
    UI::Data::WelcomeBackData welcomeBackData;

    void SetData(const UI::Data::WelcomeBackData& data) override;
    void SetBatteries();
    void SetTexts(const UI::Data::WelcomeBackData& data);

    void ContinueButton();
    void Get2xButton();
    void Get3xButton();
    void UnlockButton();

    // The time away as the popup words it (rich text).
    static std::string AwayText(Engine::TimeSpan passed);
    // The storage limit of the owned panels, e.g. "30 MIN limit".
    static std::string LimitText(int panels);

protected:
    void Awake() override;
};

}  // namespace Ondara::UI::Display
