#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Time/DateTime.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine

namespace Ondara {

// Fast forward: a ladder of three claims (1, 2 and 4 hours of income, the
// last with 15 gems), each unlocked by a watched ad, then a cooldown in UTC.
class ReBootManager : public Engine::SceneSingleton<ReBootManager> {
public:
    // rebootSitu: 0 cooldown just begun, 1 cooling down, 2..4 the 1-, 2-, 4-hour claim on offer.
    static constexpr int COOLING_DOWN = 1;
    static constexpr int FIRST_STEP = 2;
    static constexpr int LAST_STEP = 4;
    static constexpr double LAST_STEP_GEMS = 15;
    static constexpr double DEFAULT_COOLDOWN_HOURS = 24;  // without remote configuration
    static constexpr const char* REBOOT_COOLDOWN_KEY = "reboot_cooldown_in_hours";

    struct RebootLineModel {
        Engine::Ref<Engine::GameObject> moneyText;
        Engine::Ref<Engine::GameObject> astronautText;
    };

    std::vector<RebootLineModel> rebootLineList;
    Engine::Ref<Engine::GameObject> rebootSceneObj;
    int rebootSitu = COOLING_DOWN;
    Engine::DateTime savedTime;
    int isFirstTime = 0;
    double rebootCooldownInHours = DEFAULT_COOLDOWN_HOURS;
    Engine::Ref<Engine::GameObject> descriptionText;
    Engine::Ref<Engine::GameObject> rebootOneHourText;
    Engine::Ref<Engine::GameObject> rebootTwoHourText;
    Engine::Ref<Engine::GameObject> rebootThreeHourText;
    Engine::Ref<Engine::GameObject> rebootInfoPanelAstronautText;
    Engine::Ref<Engine::GameObject> rebootInfoPanelMoneyText;
    Engine::Ref<Engine::GameObject> rebootInfoPanelHoursText;
    Engine::Ref<Engine::GameObject> rebootClaimAstronautAmountText;
    Engine::Ref<Engine::GameObject> rebootClaimMoneyAmountText;
    Engine::Ref<Engine::GameObject> rebootClaimGemAmountText;
    Engine::Ref<Engine::Button> rebootButton;
    Engine::Ref<Engine::Button> rebootInfoButton;
    Engine::Ref<Engine::GameObject> rebootNotifTimeText;
    // The clock picture per step (image objects and their sprites).
    Engine::Ref<Engine::GameObject> clockTailImage;
    Engine::Ref<Engine::GameObject> clockIconImage;
    std::string tail1HSprite, tail2HSprite, tail4HSprite;
    std::string clock1HSprite, clock2HSprite, clock4HSprite;
    // The steps' check marks.
    Engine::Ref<Engine::GameObject> checkImage1H, checkImage2H, checkImage4H;
    std::string activeCheckSprite, disabledCheckSprite;
    // The claim buttons' looks: the tab's and the info popup's.
    Engine::Ref<Engine::GameObject> rebootButtonImage;
    std::string activeButtonImage, disabledButtonImage;
    Engine::Ref<Engine::GameObject> rebootNotifButtonImage;
    Engine::Ref<Engine::Animator> fastForwardInfoPanelAnimator;
    // The ad or premium icon on the claim buttons.
    Engine::Ref<Engine::GameObject> fastForwardAdIcon;
    std::string fastForwardAdIconSprite, fastForwardPremiumIconSprite, fastForwardPremiumDisabledIconSprite;
    Engine::Ref<Engine::GameObject> fastForwardInfoAdIcon;
    std::string fastForwardInfoAdIconSprite, fastForwardInfoPremiumIconSprite;
    std::array<double, 6> lastCountedTo{};
    Engine::Ref<Engine::GameObject> rebootInfoPanel;
    Engine::Ref<Engine::GameObject> fastForwardClaimPanel;
    Engine::Ref<Engine::Animator> fastForwardClaimPanelAnim;
    Engine::Ref<Engine::Animator> fastForwardClockAnim;
    Engine::Ref<Engine::Animator> fastForwardHoursAnim;
    double willAddedMoney = 0;
    double willAddedAstronaut = 0;
    double willAddedGemVault = 0;
    static inline const std::string TravelState = "TravelState";
    // The popup's hour label per step.
    static constexpr float ONE_HOUR_FONT_SIZE = 52;
    static constexpr float TWO_HOURS_FONT_SIZE = 64;
    static constexpr float FOUR_HOURS_FONT_SIZE = 74;

    double MoneyEarnCalculator(double minutes) const;
    double AstronautEarnCalculator(double minutes) const;
    // Refreshes the texts and ends the cooldown once its UTC end has passed.
    void SituDecider();
    // The claim buttons: ask for the ad, unless none is ready or a reward is still flying.
    void PortalOkButton();
    // The watched ad's reward: prepares the claim of the current step.
    void DoLastReboot();
    // The claim panel's button: pays the claim and moves the ladder.
    void ApplyAstronautAndMoney();
    void OneHourReboot() { PrepareClaim(60); }
    void TwoHoursReboot() { PrepareClaim(120); }
    void ThreeHoursReboot() { PrepareClaim(240); }
    void ChangeFastForwardHoursText();
    // Plays the step's clock, hours and claim-panel animations.
    void SetAnimationStates();
    bool IsCoolingDown() const { return rebootSitu == COOLING_DOWN; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PrepareClaim(double minutes);
    bool claimPending = false;  // a watched ad's claim waits on the claim panel
    void RefreshPanel(const Engine::Ref<Engine::Button>& button, const Engine::Ref<Engine::GameObject>& buttonImage,
                      const Engine::Ref<Engine::GameObject>& adIcon, bool tab);
    void ShowStepClock(const std::string& tail, const std::string& clock);
    void SetChecks(const std::string& oneHour, const std::string& twoHours, const std::string& fourHours);
    void ShowStepAmounts(double minutes, bool infoPanelToo);
    Engine::Coroutine CountUpToNumber(double number, Engine::Ref<Engine::GameObject> text, bool isAstronautNumber, int lastCountIndex,
                                      double initialResult);
};

}  // namespace Ondara
