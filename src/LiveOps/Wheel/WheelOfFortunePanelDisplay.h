#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Time/DateTime.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"
#include "Engine/World/Animator.h"
#include "LiveOps/Wheel/WheelSlice.h"

namespace Ondara::WheelOfFortune {

// The wheel's panel: whether the player may spin, one spin spent per finished
// turn (free daily spins first, then the pool), the two timed allowances and
// their counters, the claim panel of the landed slice and the pack advert.
class WheelOfFortunePanelDisplay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> spinButton;
    Engine::Ref<Engine::Button> extraSpinButton;
    Engine::Ref<Engine::Button> activeSpecialPackButton;
    Engine::Ref<Engine::Button> buySpecialPackButton;
    Engine::Ref<Engine::GameObject> activeSpinButton;
    Engine::Ref<Engine::GameObject> disabledSpinButton;
    Engine::Ref<Engine::Button> closePanelButton;
    Engine::Ref<Engine::GameObject> rewardClaimPanel;
    Engine::Ref<Engine::Image> rewardIcon;
    Engine::Ref<Engine::UIText> rewardAmountText;
    Engine::Ref<Engine::UIText> rewardDescriptionText;
    Engine::Ref<Engine::Animator> spinAnimationController;
    Engine::Ref<Engine::Animator> spinButtonAnimationController;
    Engine::Ref<Engine::Image> adImage;
    std::string adIcon;
    std::string premiumIcon;
    std::string disabledPremiumIcon;
    Engine::Ref<Engine::UIText> extraSpinCounterText;
    Engine::Ref<Engine::UIText> freeDailyCounterText;
    Engine::Ref<Engine::UIText> specialPackDescription1Text;
    Engine::Ref<Engine::UIText> specialPackDescription2Text;
    Engine::Ref<Engine::UIText> specialPackDescription3Text;
    Engine::Ref<Engine::UIText> specialPackDiscountText;
    Engine::Ref<Engine::UIText> spinCountText;

    std::optional<WheelSlice> rewardedIndex;
    int freeSpinNum = 0;
    int freeExtraSpinNum = 0;
    int spinCount = 0;
    int freeSpinAmount = 0;
    int freeExtraSpinAmount = 0;
    Engine::DateTime freeSpinSavedTime = Engine::DateTime::MinValue;
    Engine::DateTime freeSpinDailySavedTime = Engine::DateTime::MinValue;
    bool canCollectSpin = false;
    std::string currentLocale;

    // Refills an ended free daily window and shows its counter; also run by the manager's badge loop.
    void CanCollectFreeDailySpin();
    void ExtraSpinRewardADTrigger();
    // The reward of a watched ad of the wheel's placement: one more spin in the pool.
    void GiveExtraSpin();
    void BuyJumpStartXMasPack();
    // The claim button: pays the landed slice and closes the claim panel.
    void GiveRewardedIndex();
    void OpenRewardClaimPanel(const WheelSlice& slice);
    void CloseRewardClaimPanel();

protected:
    void Start() override;
    void Update() override;

private:
    void SetSpinCounts();
    void SetExtraSpinCount();
    void SpinEvent();
    void SetSpecialTexts();
    void UpdateExtraSpinButton();
    void UpdateExtraSpinCount();
    void DisableClosePanelWhileSpinning();
    void OnSpinClicked();
    void OnSpinEnded(const WheelSlice& slice);
    void PlaySpinAnimations();
    void SetDailyTime();
    void DecreaseSpin();
    void DecreaseDailySpin();
    // The free spins a daily window grants: the started amount, or the manager's before the panel starts.
    int FreeSpinAmount() const;
    std::string ExtraSpinCounter() const;

    bool started = false;
};

}  // namespace Ondara::WheelOfFortune
