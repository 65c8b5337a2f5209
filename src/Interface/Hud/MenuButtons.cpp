/*
 * Turns button presses into panel changes by calling ManagerCalls with panel names. Toggle methods
 * ask the GameSceneManager whether their panel is open, then either close everything or run the
 * matching open step. Handlers hold no state of their own, so many buttons can each carry a
 * MenuButtons component.
 */
#include "Interface/Hud/MenuButtons.h"

#include <string>

#include "Foundation/Views/TutorialView.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Hud/HudSeams.h"

namespace Ondara {

namespace {

using Analytics::AnalyticsManager;

// Without a navigator, or when it does not know the panel, the answer is false, so a toggle then
// takes its opening branch.
bool IsOpen(const std::string& name) {
    const GameSceneManager* navigator = GameSceneManager::Instance;
    return navigator != nullptr && navigator->GetScene(name) != nullptr && navigator->CheckSceneOpen(name);
}

void Open(const std::string& name) { ManagerCalls::OpenScene(name, 0, true); }
// Closing uses the same OpenScene call as opening; CLOSE_INDEX in place of index 0 tells them
// apart.
void CloseAll() { ManagerCalls::OpenScene("", GameSceneManager::CLOSE_INDEX, true); }

// The opening step is passed in as a callable because some panels do more than open, such as
// firing an event or reloading data.
template <typename OpenIt>
void Toggle(const std::string& name, OpenIt open) {
    if (IsOpen(name)) {
        CloseAll();
    } else {
        open();
    }
}

}  // namespace

void MenuButtons::ToggleUFOMarketPanel() { Toggle("ufostore", [] { HudSeams::OpenUFOMarket(); }); }
void MenuButtons::ToggleResearchPanel() { Toggle("research", [this] { ResearchSceneOpen(); }); }

// The click event belongs to the opening step, so a toggle that closes the panel reports nothing.
void MenuButtons::ResearchSceneOpen() {
    Open("research");
    AnalyticsManager::ResearchButtonClickEvent.Fire(true, true);
}

void MenuButtons::ToggleBoostPanel() { Toggle("boosts", [this] { BoostSceneOpen(); }); }

void MenuButtons::BoostSceneOpen() {
    Open("boosts");
    AnalyticsManager::BoostButtonClickEvent.Fire(true, true);
}

void MenuButtons::ToggleTurretPanel() { Toggle("turret", [this] { TurretSceneOpen(); }); }
void MenuButtons::TurretSceneOpen() { Open("turret"); }
void MenuButtons::ToggleLeaderboardPanel() { Toggle("leaderboard", [this] { LeaderboardSceneOpen(); }); }

void MenuButtons::LeaderboardSceneOpen() {
    // The reload is only started here; the panel opens without waiting for the boards.
    HudSeams::ReloadLeaderboards();
    Open("leaderboard");
}

void MenuButtons::ToggleSettingsPanel() {
    Toggle("settingsmain", [] {
        Open("settingsmain");
        AnalyticsManager::MenuClickEvent.Fire(true, true);
    });
}

// Press and release must both be wired to a button, since the release handler is what clears the
// busy state set by the press.
void MenuButtons::ButtonDownPhase() { ManagerCalls::SetUIBusy(true); }
void MenuButtons::ButtonUpPhase() { ManagerCalls::SetUIBusy(false); }
void MenuButtons::CloseAllScene() { CloseAll(); }
void MenuButtons::ColonyValueOpen() { Open("colonyvalue"); }

// Leads on to another panel instead of the bare HUD. The close must come first, or it would also
// close the panel just opened; the shipping and fleet size handlers below keep the same order.
void MenuButtons::ColonyValueClose() {
    CloseAll();
    Open("transition");
}

void MenuButtons::MaxShippingOpen() { Open("maxshipping"); }

void MenuButtons::MaxShippingClose() {
    CloseAll();
    Open("shipping");
}

void MenuButtons::FleetSizeOpen() { Open("fleetsize"); }

void MenuButtons::FleetSizeClose() {
    CloseAll();
    Open("shipping");
}

void MenuButtons::AstroMultiOpen() { Open("astromulti"); }
void MenuButtons::AstroMultiClose() { CloseAll(); }
void MenuButtons::ComingSoonOpen() { Open("comingsoon"); }
void MenuButtons::ComingSoonClose() { CloseAll(); }

void MenuButtons::CountdownOpen() {
    Open("countdown");
    AnalyticsManager::RocketMultiplierButtonClickEvent.Fire(true, true);
}

void MenuButtons::CountdownClose() { CloseAll(); }

void OverlayCloser::ClosePanels() {
    if (TutorialView::LockedPhaseOver()) ManagerCalls::CloseScenes(true);
}

}  // namespace Ondara
