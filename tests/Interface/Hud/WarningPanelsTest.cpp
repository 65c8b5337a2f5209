/*
 * Checks the warning badges of the fully built HUD: closers clear a badge and open what lies
 * behind it, openers raise a badge and bring its icon onto the rail, and the planet change warning
 * leads to the galaxy map. Badges are raised by name through NotifManager and read back with
 * RailItem, panels with IsOpen. Closers and openers run from tables of member pointers over one
 * scene, so each round starts from what the last one left. The galaxy tests run the engine for set
 * times, because opening the map can take more than one frame.
 */
#include <string>
#include <vector>

#include "Economy/Prestige/PrestigeManager.h"
#include "Engine/Time/Clock.h"
#include "HudFixture.h"
#include "Interface/Galaxy/GalaxyPanelController.h"
#include "Interface/Hud/MainUIController.h"
#include "Interface/Hud/WarningNotif.h"
#include "LiveOps/Rewards/DailyRewardsManager.h"

namespace Testing {
namespace {

using Ondara::WarningNotif;

class WarningPanelsTest : public HudSceneTest {
protected:
    WarningNotif& Warnings() { return *WarningNotif::Instance; }
    void Badge(const std::string& name, bool on) { Ondara::NotifManager::Instance->NotificationActivator(name, on); }
};

// One closer with the badge it has to clear and the scene that has to be open after it.
struct CloserCase {
    const char* badge;
    void (WarningNotif::*close)();
    const char* opens;  // empty: no panel
};

TEST_F(WarningPanelsTest, EachCloserClearsItsBadgeAndOpensItsPanel) {
    BuildHud();
    const std::vector<CloserCase> cases = {
        {"researchwarning", &WarningNotif::ResearchWarningClose, "research"},
        {"colonywarning", &WarningNotif::ColonyWarningClose, "colonies"},
        {"transportwarning", &WarningNotif::TransportWarningClose, "shipping"},
        {"prestigewarning", &WarningNotif::PrestigeWarningClose, "settingstimetravel"},
        {"silotutorialwarning", &WarningNotif::SiloTutorialWarningClose, "silo tutorial"},
        {"gemtutorialwarning", &WarningNotif::GemTutorialWarningClose, "gem tutorial"},
        {"gemrewardwarning", &WarningNotif::GemRewardWarningClose, "gem reward"},
        {"dailyrewardwarning", &WarningNotif::DailyRewardWarningClose, "dailyrewardinfo"},
        {"turretnotif", &WarningNotif::TurretNotifClose, "turret"},
        {"turret", &WarningNotif::TurretWarningClose, "turretwelcome"},
        {"rateuswarning", &WarningNotif::RateUsWarningClose, "rateus"},
        {"doubleearningwarning", &WarningNotif::DoubleEarningWarningClose, "boostInfo"},
        {"fastforwardwarning", &WarningNotif::FastForwardWarningClose, "fastForwardInfo"},
        {"gemcollectorwarning", &WarningNotif::GemCollectorWarningClose, ""},
    };
    for (const CloserCase& c : cases) {
        // Panels left open by the previous round are closed and given half a second to go, so that
        // IsOpen below speaks for this round's closer.
        panels.navigator->CloseScenes(false);
        engine.RunFor(0.5);
        Badge(c.badge, true);
        (Warnings().*c.close)();
        EXPECT_FALSE(RailItem(c.badge)) << c.badge;
        // An empty name begins with its terminating zero, so the panel check is skipped for
        // gemcollectorwarning. Its effect on the HUD is checked after the loop.
        if (*c.opens != 0) {
            EXPECT_TRUE(IsOpen(c.opens)) << c.badge;
        }
    }
    // The two tutorial closers do more than open a panel: each also has to leave a 1 in the
    // database.
    EXPECT_EQ(database->GetInt(LocalData::SiloTutorialSitu), 1);
    EXPECT_EQ(database->GetInt(LocalData::GemTutorialSitu), 1);
    // The collector is the last row of the table, so the HUD is seen here just as that closer left
    // it.
    EXPECT_FALSE(Ondara::MainUIController::Instance->hudUi->activeSelf()) << "the collector's notice opens the shop over the HUD";
}

TEST_F(WarningPanelsTest, OpenersRaiseTheirBadgesAndTheDailyRewardOnlyWhenOneWaits) {
    BuildHud();
    using Open = void (WarningNotif::*)();
    // The daily reward is missing from this table because its opener depends on the last collect
    // time. It is checked on its own below.
    const std::vector<std::pair<Open, const char*>> openers = {
        {&WarningNotif::ResearchWarningNotificationOpen, "researchwarning"},
        {&WarningNotif::ColonyWarningNotificationOpen, "colonywarning"},
        {&WarningNotif::TransportWarningNotificationOpen, "transportwarning"},
        {&WarningNotif::PrestigeWarningOpen, "prestigewarning"},
        {&WarningNotif::TransitionWarningOpen, "transitionwarning"},
        {&WarningNotif::SiloTutorialWarningOpen, "silotutorialwarning"},
        {&WarningNotif::GemTutorialWarningOpen, "gemtutorialwarning"},
        {&WarningNotif::GemRewardWarningOpen, "gemrewardwarning"},
        {&WarningNotif::TurretNotifOpen, "turretnotif"},
        {&WarningNotif::RateUsWarningOpen, "rateuswarning"},
        {&WarningNotif::GemCollectorWarningOpen, "gemcollectorwarning"},
        {&WarningNotif::DoubleEarningWarningOpen, "doubleearningwarning"},
        {&WarningNotif::FastForwardWarningOpen, "fastforwardwarning"},
    };
    for (const auto& [open, badge] : openers) {
        (Warnings().*open)();
        EXPECT_TRUE(RailItem(badge)) << badge;
        engine.Step();  // the rail slides it in from the next frame on
        // The rail's icons are found by the badge's name. The ASSERT ends the test before a null
        // icon could be used.
        Engine::Transform* icon = hud.rail->transform()->Find(badge);
        ASSERT_NE(icon, nullptr) << badge;
        EXPECT_TRUE(icon->gameObject()->activeSelf()) << "the rail shows " << badge;
    }
    Ondara::Shop::DailyRewards::DailyRewardsManager::Instance->lastDailyRewardCollectDate = Engine::Clock::LocalNow();
    Warnings().DailyRewardWarningOpen();
    EXPECT_FALSE(RailItem("dailyrewardwarning")) << "already collected";
    // With the earliest possible collect time a reward is waiting, so the same call now raises the
    // badge.
    Ondara::Shop::DailyRewards::DailyRewardsManager::Instance->lastDailyRewardCollectDate = Engine::DateTime::MinValue;
    Warnings().DailyRewardWarningOpen();
    EXPECT_TRUE(RailItem("dailyrewardwarning"));
    // Unlike ColonyWarningNotificationOpen in the table, which raises the badge, this one opens a
    // panel.
    Warnings().ColonyWarningOpen();
    EXPECT_TRUE(IsOpen("colonywarning"));
}

TEST_F(WarningPanelsTest, TheFirstPlanetChangeExplainsItselfOverTheGalaxyView) {
    BuildHud();
    // The HUD's own galaxy map: its interface is the warnings' galaxy parent.
    Engine::GameObject* galaxyUi = Warnings().galaxyParentUI.Get();
    ASSERT_NE(galaxyUi, nullptr);
    Badge("transitionwarning", true);
    // This pass sets mapIndex to 1 and leaves prestigeStable alone, which leads to the explaining
    // panel. The second pass changes prestigeStable to 1 and gets the plain map.
    Ondara::StoryManager::Instance->mapIndex = 1;
    Warnings().TransitionWarningClose();
    engine.RunFor(0.2);
    EXPECT_FALSE(RailItem("transitionwarning"));
    EXPECT_TRUE(Warnings().planetChangePanel->activeSelf());
    EXPECT_FALSE(galaxyUi->activeSelf()) << "the map's own interface stays hidden";
    EXPECT_FALSE(Ondara::MainUIController::Instance->hudUi->activeSelf());

    // After a prestige the galaxy map opens as it is.
    Warnings().planetChangePanel->SetActive(false);
    // Brings the HUD back, so that the last check proves the second close hides it again.
    Ondara::MainUIController::Instance->ActivateUI();
    Ondara::PrestigeManager::Instance->prestigeStable = 1;
    Warnings().TransitionWarningClose();
    // No frame runs between the close and these checks, so the map has to be showing when the call
    // returns.
    EXPECT_TRUE(galaxyUi->activeSelf());
    EXPECT_FALSE(Warnings().planetChangePanel->activeSelf());
    EXPECT_FALSE(Ondara::MainUIController::Instance->hudUi->activeSelf());
}

TEST_F(WarningPanelsTest, AGalaxyMapThatNeverGetsReadyGivesTheHudBackAfterFiveSeconds) {
    BuildHud();
    // A map without its list never gets ready.
    Engine::GameObject::Create("Galaxy")->AddComponent<Ondara::GalaxyPanelController>();
    Warnings().TransitionWarningClose();
    // 4.9 seconds stay just under the limit and 0.2 more make 5.1, so the two HUD checks lie on
    // either side of the five seconds.
    engine.RunFor(4.9);
    EXPECT_FALSE(Ondara::MainUIController::Instance->hudUi->activeSelf());
    engine.RunFor(0.2);
    EXPECT_TRUE(Ondara::MainUIController::Instance->hudUi->activeSelf());
    EXPECT_FALSE(Warnings().planetChangePanel->activeSelf());
    // Giving up on the map is reported as an error, and the planet change panel stays closed.
    EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR, "The galaxy map did not open in time"));
}

}  // namespace
}  // namespace Testing
