#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Time/DateTime.h"
#include "Engine/UI/UIText.h"

namespace Engine {
class Animator;
}

namespace Ondara::IAP {

// The starter packs offer (the live event "StarterPacks"): a HUD badge that
// counts down to the end of the event's discount and hides itself when it is
// over, and its popup with the two packs, their prices and buy buttons.
class SpecialPacksBadgeDisplay : public Engine::Behaviour {
public:
    static constexpr const char* EVENT_NAME = "StarterPacks";
    static constexpr const char* BADGE_ANIMATION = "StarterPackBadgeAnim";

    Engine::Ref<Engine::UIText> specialPacksNotifyBadgeOffText;
    Engine::Ref<Engine::UIText> specialPacksOneOffText;
    Engine::Ref<Engine::UIText> specialPacksTwoOffText;
    Engine::Ref<Engine::UIText> displayPanelEndDateCounter;
    Engine::Ref<Engine::UIText> specialPackOnePriceText;
    Engine::Ref<Engine::UIText> specialPackTwoPriceText;
    Engine::Ref<Engine::UIText> specialPackOneGemPriceText;
    Engine::Ref<Engine::UIText> specialPackTwoGemPriceText;
    Engine::Ref<Engine::UIText> specialPackOneTitleText;
    Engine::Ref<Engine::UIText> specialPackTwoTitleText;
    Engine::Ref<Engine::GameObject> specialPacksNotifyBadge;
    Engine::Ref<Engine::GameObject> specialPackOneDiscountAmountText;
    Engine::Ref<Engine::GameObject> specialPackTwoDiscountAmountText;
    Engine::Ref<Engine::GameObject> specialPacksUI;
    Engine::Ref<Engine::GameObject> blackBackgroundUI;
    Engine::Ref<Engine::Animator> specialPacksBadgeAnimator;
    Engine::DateTime starterPacksEndDate = Engine::DateTime::MinValue;
    // The player's region code, once the backend session knows it.
    std::function<std::optional<std::string>()> regionCode;

    void UpdateTexts();
    void UpdateEventEndDateCounterText(Engine::TimeSpan endDateCounter);
    void OpenSpecialPacks();
    void CloseSpecialPacks();
    void PlayBadgeAnimation();
    void BuySpecialPackOne();
    void BuySpecialPackTwo();

protected:
    void Start() override { CheckStarterPacksEventDate().Forget(); }

private:
    Engine::Task<void> CheckStarterPacksEventDate();
    Engine::Task<void> UpdateEverySecond();
    // The discount's end less now (UTC), read again from the event.
    Engine::TimeSpan TimeLeft();
};

// While a turret activation paid with a video runs: its minutes and seconds left.
class MeteorTurretBadgeDisplay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> content;
    Engine::Ref<Engine::UIText> timeRemainingText;

    void OpenTurretPanel();

protected:
    void Start() override { UpdateEverySecond().Forget(); }

private:
    Engine::Task<void> UpdateEverySecond();
};

}  // namespace Ondara::IAP
