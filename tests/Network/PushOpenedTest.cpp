/*
 * Opens the game with a notification already tapped and follows its reward from the wait for the
 * game's start to its effect. The push service is installed with the opened notification before
 * the scene is built, so the reward is pending from the first frame. Sound plays, the offer panel
 * and the number of meteors then tell which reward was given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Economy/Silo/GameSiloManager.h"
#include "Network/NetworkSceneBuilder.h"
#include "Network/OneSignalScp.h"
#include "Services/Push/LocalPushService.h"
#include "World/MeteorFixture.h"
#include "World/Taps/BuildingClicker.h"

namespace {

using Ondara::OneSignalScp;

// The app opened from a push notification: its reward comes once the game
// has started, whatever the notification says beyond that.
struct OpenedCase {
    const char* name;
    nlohmann::json additionalData;
    int showers;   // the meteor shower's sound
    bool offered;  // the reward offer's panel
};

class PushOpenedTest : public Testing::MeteorTest, public ::testing::WithParamInterface<OpenedCase> {};

TEST_P(PushOpenedTest, TheRewardOfAnOpenedNotificationComesOnceTheGameHasStarted) {
    const OpenedCase& c = GetParam();
    // It has no subscription id, so an opened notification has to be handled without one.
    auto push = std::make_shared<Services::LocalPushService>(std::nullopt);
    push->Open({c.additionalData});
    OneSignalScp::UsePushService(push);
    BuildScene();
    Ondara::Network::AddNetworkToGameScene();
    // Ordinary meteors would also count as children of meteorParent and could pass for a shower.
    Meteors()->disableMeteorSpawning = true;
    engine.Step();
    ASSERT_NE(OneSignalScp::Instance, nullptr);
    // Guards the check below: silence proves the wait only while the game has not yet started.
    ASSERT_FALSE(Ondara::GameSiloManager::Instance->hasGameStarted);
    EXPECT_EQ(Played("bulletastro"), 0) << "not before the game has started";
    ASSERT_TRUE(engine.RunUntil([] { return Ondara::GameSiloManager::Instance->hasGameStarted; }, 5));
    engine.StepFrames(2);
    EXPECT_EQ(Played("bulletastro"), c.showers);
    EXPECT_EQ(panels.navigator->CheckSceneOpen("rewarded"), c.offered);
    // After the red warning, the shower's meteors.
    const int shower = Ondara::BuildingClicker::Instance->minMeteorToSpawnByBulletAstronauts;
    const bool fell = engine.RunUntil([this, shower] { return Meteors()->meteorParent->childCount() >= shower; }, 6);
    // Cases without a shower use up the full 6 s and must still fall short of the count.
    EXPECT_EQ(fell, c.showers > 0);
    EXPECT_EQ(Played("bulletastro"), c.showers) << "once";
}

// The double braces build a JSON object with one member. A number as the reward must be ignored
// just like an unknown text or a missing member.
INSTANTIATE_TEST_SUITE_P(
    Rewards, PushOpenedTest,
    ::testing::Values(OpenedCase{"MeteorShower", {{"reward", "meteor_shower"}}, 1, false},
                      OpenedCase{"SpaceCapsule", {{"reward", "space_capsule"}}, 0, true},
                      OpenedCase{"Unknown", {{"reward", "gold"}}, 0, false},
                      OpenedCase{"NotText", {{"reward", 1}}, 0, false},
                      OpenedCase{"NoReward", nlohmann::json::object(), 0, false}),
    [](const ::testing::TestParamInfo<OpenedCase>& tested) { return std::string(tested.param.name); });

}  // namespace
