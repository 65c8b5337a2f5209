/*
 * Decides what a completed tap does. SceneDecider first rejects mismatched tags and camera drags,
 * then looks for the tag among the panels, the boost pages, the epic researches and finally the
 * actions that other objects registered through SetTagAction. Analytics events for some buildings
 * follow as a separate step. Callers check ShouldClickGoThrough beforehand, because nothing here
 * looks at whether the map is blocked.
 */
#include <map>

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Views/BoostButtonsView.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Analytics/QuillonAnalytics.h"
#include "Foundation/ManagerCalls.h"
#include "World/Taps/BuildingClicker.h"
#include "World/Turret/BoostManagement.h"

namespace Ondara {

namespace {

using Analytics::AnalyticsManager;

void OpenBoosts(bool fastForwardPage) {
    ManagerCalls::OpenScene("boosts", 0, true);
    // Looked up after OpenScene, so a view that comes into being with the panel can still be
    // found; without one, the page choice is skipped.
    if (BoostButtonsView* pages = BoostButtonsView::Instance) {
        if (fastForwardPage) {
            pages->OpenFastForward();
        } else {
            pages->OpenBoost();
        }
    }
    if (BoostManagement* boosts = BoostManagement::Instance) boosts->refreshPage = true;
}

void FocusEpic(const std::string& researchName) {
    if (EpicResearchManager* epic = EpicResearchManager::Instance) epic->FocusOnUpgrade(researchName);
}

}  // namespace

// Each tag holds one action, so registering again replaces the earlier one, as happens when an
// owner starts anew.
void BuildingClicker::SetTagAction(const std::string& tag, std::function<void()> action) {
    if (action) {
        tagActions[tag] = std::move(action);
    } else {
        tagActions.erase(tag);
    }
}

void BuildingClicker::SceneDecider(const std::string& pressTag, const std::string& releaseTag) {
    // The limit itself already counts as a drag: a camera travel of 0.05 passes, one of 0.2 does
    // not.
    if (pressTag != releaseTag || (pos1 - pos2).magnitude() >= MAX_CAMERA_TRAVEL) return;
    // Tag to panel name; the two may differ, as "silo" opens "build silo". Static, so the table is
    // built once, at the first tap that gets this far.
    static const std::map<std::string, std::string> panelsByTag = {
        {"colonies", "colonies"}, {"shipping", "shipping"}, {"research", "research"},
        {"comingsoon", "comingsoon"}, {"silo", "build silo"}, {"turretMachine", "turret"},
        {"rocket", "spacerocketpanel"}, {"prestigebillboard", "settingstimetravel"}};
    // Tag to the research name that FocusOnUpgrade receives, so these strings must match the names
    // used there.
    static const std::map<std::string, std::string> epicByTag = {
        {"adv_astro_clock", "Astro'clock"},
        {"adv_payment_tech", "Payment Technologies"},
        {"adv_cheaper_upgrades", "Cheaper Upgrades"},
        {"adv_construction_center", "Space Real Estate"},
        {"adv_cave_mining", "Cave-Mining Tech"},
        {"adv_mineral_auctions", "Mineral Auctions"},
        {"adv_greenhouse", "Greenhouse Plants"},
        {"adv_lunar_communication", "Lunar Communication"}};
    // The first match wins, so an action registered for a tag in these tables, such as "silo",
    // would not run. A tag found nowhere does nothing.
    if (auto panel = panelsByTag.find(pressTag); panel != panelsByTag.end()) {
        ManagerCalls::OpenScene(panel->second, 0, true);
    } else if (pressTag == "crane" || pressTag == "portal") {
        OpenBoosts(pressTag == "portal");
    } else if (auto epic = epicByTag.find(pressTag); epic != epicByTag.end()) {
        FocusEpic(epic->second);
    } else if (auto action = tagActions.find(pressTag); action != tagActions.end()) {
        // A copy: the action may set or remove actions.
        const std::function<void()> run = action->second;
        run();
    }
    // Independent of the chain above: the event fires even if the view behind the panel was not
    // there to switch pages.
    if (pressTag == "research") AnalyticsManager::ResearchBuildingClickEvent.Fire(true, true);
    if (pressTag == "turretMachine") AnalyticsManager::TurretBuildingClickEvent.Fire(true, true);
    if (pressTag == "crane") AnalyticsManager::CraneBuildingClickEvent.Fire(true, true);
    if (pressTag == "portal") AnalyticsManager::PortalBuildingClickEvent.Fire(true, true);
    if (pressTag == "silo") {
        // A silo tap is reported as the solar panel building, once as an event and once to the
        // local log if that exists.
        AnalyticsManager::SolarPanelBuildingClickEvent.Fire(true, true);
        if (auto* log = Analytics::QuillonAnalytics::Instance) log->FireLocalEvent(Analytics::LocalGameEventType::CLICK_SOLAR_PANEL_BUILDING);
    }
}

}  // namespace Ondara
