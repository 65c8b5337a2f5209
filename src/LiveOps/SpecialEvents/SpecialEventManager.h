#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Economy/Views/SpecialEventsView.h"
#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "LiveOps/Purchases/SpecialPacksBadgeDisplay.h"
#include "LiveOps/SpecialEvents/Badge.h"
#include "LiveOps/SpecialEvents/ChristmasBadgeDisplay.h"
#include "LiveOps/SpecialEvents/HalloweenBadgeDisplay.h"
#include "LiveOps/SpecialEvents/HalloweenDisplay.h"
#include "LiveOps/SpecialEvents/SpecialEvent.h"

namespace Ondara {



// The game scene's live events: at start-up it decides which events run and
// starts them, dresses the HUD with the running event's pictures, hands the
// personalised discount badge its event and slides the seasonal badges into
// the HUD's left column. Other features ask it which event runs.
class SpecialEventManager : public Engine::SceneSingleton<SpecialEventManager, SpecialEventsView> {
public:
    // A backend that has not answered by then no longer holds the events back.
    static constexpr float BACKEND_WAIT_SECONDS = 10;
    static constexpr float HALLOWEEN_HIDDEN_PADDING = -250;
    static constexpr float CHRISTMAS_HIDDEN_PADDING = -550;
    static constexpr float WHEEL_HIDDEN_PADDING = -250;
    static constexpr float WHEEL_SHOWN_X = 95.5f;
    static constexpr float STARTER_PACKS_HIDDEN_PADDING = -200;
    static constexpr float STARTER_PACKS_SHOWN_X = 68.5f;
    static constexpr float SLIDE_SECONDS = 1;

    // In order: the first running one is the active event.
    std::vector<Engine::Ref<SpecialEvent>> specialEvents;
    std::vector<Engine::Ref<Engine::Image>> specialEventUIImages;
    std::vector<Engine::Ref<Engine::Image>> specialEventBottomImages;
    std::vector<Engine::Ref<Engine::Image>> specialEventTopBarImages;
    Engine::Ref<Badge> badge;  // optional
    Engine::Ref<ChristmasBadgeDisplay> christmasBadgeDisplay;
    // The Halloween badge (its layout group on the parent) and popup.
    Engine::Ref<HalloweenBadgeDisplay> halloweenBadgeDisplay;
    Engine::Ref<HalloweenDisplay> halloweenDisplay;
    // The starter-packs offer's badge and popup, set by the purchases.
    Engine::Ref<IAP::SpecialPacksBadgeDisplay> specialPacksBadgeDisplay;
    // The wheel's HUD badge (its layout group on the parent).
    Engine::Ref<Engine::GameObject> wheelOfFortuneBadge;
    Engine::Ref<Engine::LayoutGroup> UILeftVerticalLayoutGroup;
    int ChosenRandomPackageBetweenTwo = 0;  // this start-up's coin flip
    bool isInitialize = false;

    // The first running event, or none.
    SpecialEvent* GetActiveEvent() const;
    // The first event with that exact name, or none.
    SpecialEvent* GetEvent(const std::string& eventName) const;
    // Stores the Christmas end date for the next loading screen's look.
    void SetLoadingSceneEventDate();

    void SnapLayoutGroup(Engine::LayoutGroup* verticalLayoutGroup, float leftPadding);
    void RefreshEventBadgesPosition();
    void HideHalloweenBadge();
    void HideChristmasBadge();
    void HideWheelOfFortuneBadge();
    void HideStarterPacksBadge();
    Engine::Coroutine SlideHalloweenBadge();
    Engine::Coroutine SlideChristmasBadge();
    Engine::Coroutine SlideWheelOfFortuneBadge();
    Engine::Coroutine SlideStarterPacksBadge();

    std::optional<EventAstronaut> ActiveEventAstronaut() const override;
    bool IsEventActive(const std::string& eventName) const override;

protected:
    // Every new local occurrence asks the active event to re-evaluate its discounts.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Coroutine StartUp();
    // Starts every running event not yet started; false when none was new.
    bool StartRunningEvents();
    void StartOne(SpecialEvent& event);
    void DressHud(SpecialEvent& event);
    Engine::Coroutine SlideX(Engine::GameObject* object, float x);

    std::vector<Engine::Ref<SpecialEvent>> started;
    bool columnSliding = false;
};

}  // namespace Ondara
