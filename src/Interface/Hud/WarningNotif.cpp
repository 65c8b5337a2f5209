/*
 * Handles the HUD's warning badges: the opening side raises a badge or shows a warning panel, and
 * the closing side clears the badge and leads the player to the related panel. Badges and panels
 * are both addressed by name through ManagerCalls, and the same name can serve for both. The
 * planet change is the longest path: it hides the interface, waits for the galaxy map and restores
 * the interface if the map does not open.
 */
#include "Interface/Hud/WarningNotif.h"

#include "Economy/FastForward/ReBootManager.h"
#include "Economy/Views/WarningBadges.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Engine/Async/Async.h"
#include "Engine/Platform/Log.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Interface/Galaxy/GalaxyPanelController.h"
#include "Interface/Hud/HudSeams.h"
#include "Interface/Hud/MainUIController.h"
#include "Interface/Hud/MenuButtons.h"

namespace Ondara {

namespace {

using Analytics::AnalyticsManager;

// Raising and clearing must use the same name, as the name is all that ties the two calls
// together.
void Badge(const char* name, bool on) { ManagerCalls::Notify(name, on); }
void Open(const char* panel) { ManagerCalls::OpenScene(panel, 0, true); }

// Stores 1 under the hint's key; without a database nothing is recorded.
void SetHintSeen(const Storage::StoredKey& key) {
    if (Storage::LocalDatabase::Instance != nullptr) Storage::LocalDatabase::Instance->Set(key, 1, false);
}

void DisableUI() {
    if (MainUIController::Instance != nullptr) MainUIController::Instance->DisableUI();
}

void ActivateUI() {
    if (MainUIController::Instance != nullptr) MainUIController::Instance->ActivateUI();
}

}  // namespace

// Shows the warning panel itself, while the notification method below only raises the badge. The
// colony and transport warnings are split the same way.
void WarningNotif::ResearchWarningOpen() {
    Open("researchwarning");
    if (MenuButtonAnims::Instance != nullptr) MenuButtonAnims::Instance->ResearchAnimOpen();
}

void WarningNotif::ResearchWarningNotificationOpen() { Badge("researchwarning", true); }

// Closing the warning takes the player on to the research panel, then has the manager open its
// tab. The manager and the animation hooks are optional; the panel change and the badge do not
// depend on them.
void WarningNotif::ResearchWarningClose() {
    Open("research");
    if (ResearchManager::Instance != nullptr) ResearchManager::Instance->OpenResearchTab();
    Badge("researchwarning", false);
    if (MenuButtonAnims::Instance != nullptr) MenuButtonAnims::Instance->ResearchAnimClose();
}

void WarningNotif::ColonyWarningOpen() { Open("colonywarning"); }
void WarningNotif::ColonyWarningNotificationOpen() { WarningBadges::ColonyWarningNotificationOpen(); }

void WarningNotif::ColonyWarningClose() {
    Open("colonies");
    Badge("colonywarning", false);
}

void WarningNotif::TransportWarningOpen() { Open("transportwarning"); }
void WarningNotif::TransportWarningNotificationOpen() { WarningBadges::TransportWarningNotificationOpen(); }

void WarningNotif::TransportWarningClose() {
    Open("shipping");
    Badge("transportwarning", false);
}

// Here the opening method raises only the badge and shows no panel, unlike the research, colony
// and transport ones.
void WarningNotif::PrestigeWarningOpen() { Badge("prestigewarning", true); }

void WarningNotif::PrestigeWarningClose() {
    Open("settingstimetravel");
    Badge("prestigewarning", false);
}

void WarningNotif::TransitionWarningOpen() { Badge("transitionwarning", true); }

// Chooses between the planet change panel and the plain galaxy map. Planet index 1 with nothing
// banked takes the first; index 2, or index 1 with 1 banked, takes the second. Missing managers
// count as 0 and so lead to the planet change panel.
void WarningNotif::TransitionWarningClose() {
    const int planet = StoryManager::Instance != nullptr ? StoryManager::Instance->mapIndex : 0;
    const double banked = PrestigeManager::Instance != nullptr ? PrestigeManager::Instance->prestigeStable : 0;
    if (planet <= 1 && banked < 1) {
        // Not awaited, so the badge below is cleared without waiting for the map to open.
        OpenPlanetChangePanel().Forget();
    } else {
        DisableUI();
        if (GalaxyPanelController::Instance != nullptr) GalaxyPanelController::Instance->OpenGalaxyPanel();
    }
    Badge("transitionwarning", false);
}

// The interface is hidden before the wait, so every handled failure has to show it again. A
// missing controller and a timeout both leave opened false and share the one recovery branch
// below.
Engine::Task<void> WarningNotif::OpenPlanetChangePanel() {
    DisableUI();
    GalaxyPanelController* galaxy = GalaxyPanelController::Instance;
    bool opened = false;
    if (galaxy != nullptr) {
        try {
            Engine::Task<void> opening = Engine::Async::WithTimeout(galaxy->OpenGalaxyPanelAsync(), GALAXY_WAIT_SECONDS);
            co_await opening;
            // Reached only when the map opened within the limit, since a timeout throws out of the
            // await above.
            opened = true;
        } catch (const Engine::TimeoutException&) {
        }
    }
    if (!opened) {
        // Without the map the player would be left with no interface at all.
        Engine::Log::Error("[WarningNotif] The galaxy map did not open in time; showing the HUD again.");
        ActivateUI();
        co_return;
    }
    // Done only after the map is open, so a failed attempt leaves the open panels and the galaxy
    // objects as they were. The map's parent UI then gives way to the planet change panel.
    ManagerCalls::CloseScenes(true);
    if (galaxyParentUI) galaxyParentUI->SetActive(false);
    if (planetChangePanel) planetChangePanel->SetActive(true);
}

void WarningNotif::SiloTutorialWarningOpen() { Badge("silotutorialwarning", true); }

// Records the hint as seen when the player follows the badge, not when the badge is raised; the
// gem tutorial works the same way.
void WarningNotif::SiloTutorialWarningClose() {
    Open("silo tutorial");
    Badge("silotutorialwarning", false);
    SetHintSeen(Storage::LocalData::SiloTutorialSitu);
}

void WarningNotif::GemTutorialWarningOpen() { Badge("gemtutorialwarning", true); }

void WarningNotif::GemTutorialWarningClose() {
    Open("gem tutorial");
    Badge("gemtutorialwarning", false);
    SetHintSeen(Storage::LocalData::GemTutorialSitu);
}

void WarningNotif::GemRewardWarningOpen() { Badge("gemrewardwarning", true); }

void WarningNotif::GemRewardWarningClose() {
    Open("gem reward");
    Badge("gemrewardwarning", false);
}

void WarningNotif::DailyRewardWarningOpen() {
    // The badge is raised only when the reward's owner reports one waiting; with no owner it stays
    // as it is.
    if (HudSeams::CanCollectDailyReward()) Badge("dailyrewardwarning", true);
}

void WarningNotif::DailyRewardWarningClose() {
    Badge("dailyrewardwarning", false);
    Open("dailyrewardinfo");
}

void WarningNotif::TurretNotifOpen() { WarningBadges::TurretNotifOpen(); }

void WarningNotif::TurretNotifClose() {
    Open("turret");
    Badge("turretnotif", false);
}

void WarningNotif::TurretPageGo() {
    Open("turret");
    AnalyticsManager::TurretNotifPageClickEvent.Fire(true, true);
}

// Clears the badge named "turret", which is separate from the "turretnotif" badge cleared by
// TurretNotifClose.
void WarningNotif::TurretWarningClose() {
    Open("turretwelcome");
    Badge("turret", false);
    AnalyticsManager::TurretNotifClickedEvent.Fire(true, true);
}

void WarningNotif::RateUsWarningOpen() { Badge("rateuswarning", true); }

void WarningNotif::RateUsWarningClose() {
    Badge("rateuswarning", false);
    Open("rateus");
}

void WarningNotif::GemCollectorWarningOpen() { Badge("gemcollectorwarning", true); }

void WarningNotif::GemCollectorWarningClose() {
    Badge("gemcollectorwarning", false);
    // The interface is hidden only when a shop takes the screen, so it is never left hidden.
    const MainUIController* frame = MainUIController::Instance;
    // The HUD's current state decides the branch. If it is already hidden, neither call is made,
    // because the ActivateUI fallback would bring back an interface that something else had
    // hidden.
    if (frame != nullptr && frame->hudUi && frame->hudUi->activeSelf()) {
        DisableUI();
        // A false result means no shop opened, so the interface hidden just above is shown again
        // at once.
        if (!HudSeams::OpenShopAtGemCollector()) ActivateUI();
    } else {
        HudSeams::OpenShopAtGemCollector();
    }
}

void WarningNotif::DoubleEarningWarningOpen() { Badge("doubleearningwarning", true); }

void WarningNotif::DoubleEarningWarningClose() {
    Open("boostInfo");
    Badge("doubleearningwarning", false);
}

void WarningNotif::FastForwardWarningOpen() {
    // The manager's SituDecider runs before the badge appears; the badge is raised even without a
    // manager.
    if (ReBootManager::Instance != nullptr) ReBootManager::Instance->SituDecider();
    Badge("fastforwardwarning", true);
}

void WarningNotif::FastForwardWarningClose() {
    Open("fastForwardInfo");
    Badge("fastforwardwarning", false);
}

}  // namespace Ondara
