#pragma once

#include "Engine/Core/SceneSingleton.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Ondara {

// Where the game raises the HUD's warning badges (the notification rail's
// named icons) and where a tap on a badge leads: each warning has an opener,
// called by whoever notices the situation, and a closer, bound to the badge
// or to its panel's button, that clears the badge and opens the panel that
// deals with it. The badges' state lives in the rail.
class WarningNotif : public Engine::SceneSingleton<WarningNotif> {
public:    // How long the planet-change path waits for the galaxy map before it gives up.
    static constexpr double GALAXY_WAIT_SECONDS = 5;

    Engine::Ref<Engine::GameObject> planetChangePanel;
    Engine::Ref<Engine::GameObject> galaxyParentUI;

    void ResearchWarningOpen();
    void ResearchWarningNotificationOpen();
    void ResearchWarningClose();
    void ColonyWarningOpen();
    void ColonyWarningNotificationOpen();
    void ColonyWarningClose();
    void TransportWarningOpen();
    void TransportWarningNotificationOpen();
    void TransportWarningClose();
    void AchievementWarningOpen() {}
    void AchievementWarningClose() {}
    void PrestigeWarningOpen();
    void PrestigeWarningClose();
    void TransitionWarningOpen();
    void TransitionWarningClose();
    void SiloTutorialWarningOpen();
    void SiloTutorialWarningClose();
    void GemTutorialWarningOpen();
    void GemTutorialWarningClose();
    void GemRewardWarningOpen();
    void GemRewardWarningClose();
    void DailyRewardWarningOpen();
    void DailyRewardWarningClose();
    void EasterOpen() {}
    void EasterClose() {}
    void TurretNotifOpen();
    void TurretNotifClose();
    void TurretPageGo();
    void TurretWarningClose();
    void RateUsWarningOpen();
    void RateUsWarningClose();
    void GemCollectorWarningOpen();
    void GemCollectorWarningClose();
    void DoubleEarningWarningOpen();
    void DoubleEarningWarningClose();
    void FastForwardWarningOpen();
    void FastForwardWarningClose();

    // The first planet changes explain themselves over the galaxy view. The
    // wait for the map is limited: past it the HUD comes back.
    Engine::Task<void> OpenPlanetChangePanel();
};

}  // namespace Ondara
