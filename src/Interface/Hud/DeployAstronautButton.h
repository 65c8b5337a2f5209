#pragma once

#include <string>
#include <vector>

#include "Economy/Views/DeployButtonView.h"
#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Ondara {

// The HUD's deploy button. It only queues creation requests and drives the
// economy's creation timer; the income loop decides when an astronaut leaves.
// Normal mode: held, it sends astronauts while the finger stays down.
// Advanced mode (the one-click deploy research): a tap starts a run that
// sends until nothing can be sent, greyed until sending is possible again.
class DeployAstronautButton : public Engine::SceneSingleton<DeployAstronautButton, DeployButtonView> {
public:
    static constexpr float SOUND_INTERVAL = 0.2f;
    static constexpr const char* CREATE_SOUND = "astrocreate";

    Engine::Event<> OnButtonDisabled;
    Engine::Event<> OnButtonEnabled;

    // Buttons and the images whose sprites the locks swap.
    Engine::Ref<Engine::Image> smallAstronautButton;
    Engine::Ref<Engine::GameObject> bigAstronautButton;
    Engine::Ref<Engine::GameObject> advancedBigAstronautButton;
    std::vector<Engine::Ref<Engine::Image>> advancedButtonImage;
    Engine::Ref<Engine::Button> smallAstronautButtonComponent;
    Engine::Ref<Engine::Button> bigAstronautButtonComponent;
    Engine::Ref<Engine::Image> smallAstronautIconImage;
    Engine::Ref<Engine::Image> bigAstronautIconImage;
    Engine::Ref<Engine::Image> tiledMidImage;
    Engine::Ref<Engine::Image> leftBackgroundImage;
    Engine::Ref<Engine::Image> centerBackgroundImage;
    Engine::Ref<Engine::Image> rightBackgroundImage;

    // Sprites: the advanced button's active and greyed looks (parallel to
    // advancedButtonImage), the small button's advanced looks, and the six
    // normal-mode sprites with their greyed counterparts.
    std::vector<std::string> advancedButtonSprites;
    std::vector<std::string> advancedButtonPassiveSprites;
    std::string customAstronautButtonSprite;
    std::string customAstronautButtonDisabledSprite;
    std::string astronautButton, astronautIcon, tiledMid, leftBackground, centerBackground, rightBackground;
    std::string greyAstronautButton, greyAstronautIcon, greyTiledMid, greyLeftBackground, greyCenterBackground,
        greyRightBackground;

    // creatorButtonPerm (held), specialAstronautButton (advanced mode) and
    // disabledByTutorial are the view's, which the economy reads.
    bool isSpecialButtonPressed = false;  // a run is going (advanced mode)
    float astroCreateSoundTimer = 3;

    void ButtonDownPhase();
    void ButtonUpPhase() override;
    void StopCreatingAstronauts() { creatorButtonPerm = false; }
    void TutorialChecker() override;
    void ButtonPressPhase();
    void ActivateHoldButton() override;

    // The economy's lock; ignored (and not stored) while the tutorial's lock is on.
    void SetDisable(bool value) override;
    bool Disable() const { return disable; }
    // The tutorial's lock.
    void SetDisabledByTutorial(bool value);
    bool DisabledByTutorial() const { return disabledByTutorial; }

    void DisableAstronautButtons();
    void ActivateAstronautButtons();

protected:
    void OnApplicationPause(bool paused) override;

private:
    Engine::Coroutine CreateAstronauts();
    void PlayCreateSoundWhenDue();
    void SetAdvancedLook(bool active);
    void SetNormalLook(bool active);

    bool disable = false;
    // Pressed since the economy's last frame: its astronaut is not sent yet.
    bool pressUnserved = false;
};

}  // namespace Ondara
