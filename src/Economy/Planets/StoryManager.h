#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

namespace Planets {
struct PlanetData;
}

// The planet the colony stands on and the move to another one: the planet's
// look, the cover that hides the switch, the first-time hint badges, the
// reminder loops of double earning and fast forward and the "transition" badge. The switch saves
// the gems, writes the new "map", deletes the temporary keys and reloads the
// game scene, whose managers then start from the surviving keys.
class StoryManager : public Engine::SceneSingleton<StoryManager> {
public:
    static constexpr float FADE_IN_STEP = 0.005f;
    static constexpr float FADE_OUT_STEP = 0.02f;
    static constexpr float TUNNEL_SECONDS = 5;
    static constexpr float SHORT_TRANSITION_SECONDS = 15;
    static constexpr float LONG_TRANSITION_SECONDS = 300;

    Engine::Ref<Engine::GameObject> mainUI;
    Engine::Ref<Engine::GameObject> MainUIBottomBar;
    Engine::Ref<Engine::GameObject> topHudGO;
    Engine::Ref<Engine::GameObject> notifUIGO;
    Engine::Ref<Engine::GameObject> bottomHudUIGO;
    Engine::Ref<Engine::GameObject> planetImage;
    // The garage: its first mesh takes the planet's road colour.
    Engine::Ref<Engine::GameObject> garageObj;
    // The mineral pieces on the crane, made of the planet's mineral.
    std::vector<Engine::Ref<Engine::GameObject>> craneGems;
    Engine::Ref<Engine::GameObject> hiderUIImage;
    std::map<const Engine::GameObject*, std::pair<int, std::vector<int>>> defaultLayers;
    bool fadeInPerm = false;
    bool fadeOutPerm = false;
    bool introPerm = true;
    bool transitionButtonPerm = true;
    bool transitionWarningPerm = false;
    bool waitingForRateUs = false;
    int tutorialPerm = 0;
    int mapIndex = 0;
    int siloTutorialSitu = 0;
    int gemTutorialSitu = 0;
    int gemRewardSitu = 0;
    float transitionWarningTimer = 0;
    int rocketTutorialSitu = 0;
    int coloniesTutorialSitu = 0;
    int shippingTutorialSitu = 0;
    int researchTutorialSitu = 0;
    double boostNotifTimer = 30;  // seconds between double-earning reminders
    double fastforwardNotifTimer = 30;
    int tutorialHighlightLayer = 0;
    Engine::Ref<Engine::GameObject> tutorialDarken;
    int changeIndex = 0;
    Engine::Ref<Engine::GameObject> tunnelObject;
    // The task cards: while one shows, the notification rail moves down out of its way.
    Engine::Ref<Engine::GameObject> tasksItem;
    Engine::Ref<Engine::GameObject> tutorialTasksItem;
    static constexpr float RAIL_DROP = 120;
    float alpha = 0;
    // Set once the switch has started the reload (a second call does nothing).
    bool mapChanging = false;

    void SetTheMap(int index);
    // Starts covering the screen; the switch follows once it is covered.
    void NextSceneActivator();
    void DisableUIObjects();
    // The switch: to changeIndex (modulo the planet count) when isNext, else to the first planet.
    void ChangeTheMap(bool isNext);
    // The time machine's way back to the first planet.
    void TunnelAnimation();
    void TransitionButton();
    void CloseTransition();
    // Skips one planet; marks the planet change for the save cycle.
    void PromoPass();
    void HighlightObject(Engine::GameObject* object);
    void UnhighlightObject(Engine::GameObject* object);
    void FadeIn(bool next);
    void FadeOut();

    // The planet index a pass to changeIndex leads to: never negative.
    static int WrapPlanetIndex(int index, int planetCount);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool RateUsHolds() const;
    void UpdateHints();
    void UpdateTransitionBadge();
    void UpdateRailPlace();
    void ShowPlanetLook(const Planets::PlanetData& planet);
    void SetCoverAlpha(float value);
    Engine::Coroutine SiloHintRoutine();
    Engine::Coroutine TunnelRoutine();
    Engine::Coroutine FastForwardReminderLoop();
    Engine::Coroutine DoubleEarningReminderLoop();
    std::optional<float> railUpY;
};

}  // namespace Ondara
