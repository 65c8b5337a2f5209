#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Color.h"
#include "World/Turret/MilestoneSlider.h"

namespace Engine {
class Button;
class Image;
class UIText;
}  // namespace Engine

namespace Ondara::UI::Display {

// The "turret" panel: the activation state, the time left, the uses spent in
// the period, and the two ways to switch the turret on (an ad, or buying it).
// Refreshed every frame while shown.
class MeteorTurretDisplay : public Engine::Behaviour {
public:
    using Images = std::vector<Engine::Ref<Engine::Image>>;
    // Button parts recoloured by state.
    struct ChangeableVisuals {
        Images backgroundImages;
        Images darkBackgroundImages;
    };

    Engine::Color inactiveColor, permActiveColor, buttonActiveColor, buttonActiveDarkColor, buttonDisabledColor,
        buttonDisabledDarkColor, midBoxActiveColor;
    Engine::Ref<Engine::Button> tempActivateButton;
    Engine::Ref<Engine::Button> permActivateButton;
    Engine::Ref<Engine::GameObject> activeButton;
    Engine::Ref<Engine::GameObject> midBar;
    Engine::Ref<MilestoneSlider> adProgressSlider;
    std::vector<ChangeableVisuals> visualsList;
    Images buttonMidImages, midBarImages, statusImages;
    Engine::Ref<Engine::Image> tempActivateImage;
    std::string activateWithAdSprite, activateWithPremiumSprite, deactivateWithPremiumSprite, noConnectionSprite;
    Engine::Ref<Engine::UIText> timeRemainingText, progressText, tempActivateButtonText;
    int counter = 3;
    bool premiumActive = false;
    // The device's network reachability: false when it has no network at all;
    // unset counts as reachable.
    std::function<bool()> networkReachable;
    // Starts the purchase of the permanent turret (filled in by the shop).
    std::function<void()> buyTurret;

    void TempActivate();
    void PermActivate();
    void ClosePanel();

    void SetDefault();
    void CheckTurretCounter();
    void CheckBoostState();
    void CheckPremium();
    void CheckInternetConnection();
    void AdjustActiveButtonSize(int state);

protected:
    void Update() override;

private:
    void ApplyButtonColours(Engine::Color background, Engine::Color dark);
};

}  // namespace Ondara::UI::Display
