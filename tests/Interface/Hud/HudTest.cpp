/*
 * Tests the astronaut deploy button and the warning badges against a running economy. Each test
 * starts the economy, adds the component under test to a bare object and calls its methods
 * directly, without pointer input. Results are read from the shared wallet, the panel navigator
 * and the rail's items, so what one step of a test sets carries on into its later steps.
 */
#include "Economy/EconomyFixture.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Interface/Hud/DeployAstronautButton.h"
#include "Interface/Hud/WarningNotif.h"
#include "LiveOps/Rewards/DailyRewardsManager.h"

namespace Testing {
namespace {

class HudTest : public EconomyTest {};

TEST_F(HudTest, TheDeployButtonQueuesRequestsAndDrivesTheTimer) {
    BuildAndStart();
    auto* button = Engine::GameObject::Create("Deploy")->AddComponent<Ondara::DeployAstronautButton>();
    button->ButtonDownPhase();
    EXPECT_TRUE(button->creatorButtonPerm);
    EXPECT_EQ(wallet->timer2, 1);
    EXPECT_EQ(wallet->astroCreateNum, 1);
    EXPECT_TRUE(panels.navigator->UIisBusy);
    EXPECT_EQ(Played("astrocreate"), 1);
    // The next frame serves the request: a tap sends one astronaut at once.
    engine.Step();
    EXPECT_EQ(wallet->astronautInRocket, 99);
    button->ButtonUpPhase();
    EXPECT_FALSE(button->creatorButtonPerm);
    EXPECT_EQ(wallet->timer2, 0);
    EXPECT_EQ(wallet->AstroSoundTimer, 2);
    EXPECT_FALSE(panels.navigator->UIisBusy);
}

TEST_F(HudTest, TheTutorialLockKeepsTheEconomysLockFromTheButton) {
    BuildAndStart();
    auto* button = Engine::GameObject::Create("Deploy")->AddComponent<Ondara::DeployAstronautButton>();
    button->SetDisable(true);
    EXPECT_TRUE(button->Disable());
    // A disabled button ignores the press, so creatorButtonPerm stays false.
    button->ButtonDownPhase();
    EXPECT_FALSE(button->creatorButtonPerm);
    // While disabledByTutorial is set, SetDisable(false) does not unlock the button and Disable()
    // still reads true.
    button->disabledByTutorial = true;
    button->SetDisable(false);
    EXPECT_TRUE(button->Disable());
    button->ActivateHoldButton();
    button->disabledByTutorial = false;
    button->SetDisable(false);
    button->ButtonDownPhase();  // the advanced mode's run comes with the HUD
    EXPECT_FALSE(button->creatorButtonPerm);
}

TEST_F(HudTest, WarningBadgesRaiseTheirRailItems) {
    BuildAndStart();
    Engine::GameObject::Create("WarningNotif")->AddComponent<Ondara::WarningNotif>();
    // A collect time of now leaves no reward waiting, so the opener raises nothing. MinValue
    // further down makes the last collect as old as it can be, and the badge goes up.
    Ondara::Shop::DailyRewards::DailyRewardsManager::Instance->lastDailyRewardCollectDate = Engine::Clock::LocalNow();
    Ondara::WarningNotif::Instance->DailyRewardWarningOpen();
    EXPECT_FALSE(RailItem("dailyrewardwarning"));
    Ondara::Shop::DailyRewards::DailyRewardsManager::Instance->lastDailyRewardCollectDate = Engine::DateTime::MinValue;
    Ondara::WarningNotif::Instance->DailyRewardWarningOpen();
    EXPECT_TRUE(RailItem("dailyrewardwarning"));
    Ondara::WarningNotif::Instance->FastForwardWarningOpen();
    EXPECT_TRUE(RailItem("fastforwardwarning"));
    // Raised by name through the manager first, so that the closer has a badge to clear.
    Ondara::NotifManager::Instance->NotificationActivator("researchwarning", true);
    Ondara::WarningNotif::Instance->ResearchWarningClose();
    EXPECT_FALSE(RailItem("researchwarning"));
}

}  // namespace
}  // namespace Testing
