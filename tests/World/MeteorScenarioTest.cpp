#include <gtest/gtest.h>

#include "World/MeteorFixture.h"

namespace {

using Testing::MeteorTest;

// Ten minutes of play with the turret bought: meteors come on their own, the
// turret shoots every one of them, and the turret's earnings are the sum of
// the payments the wallet reported.
TEST_F(MeteorTest, TenMinutesWithABoughtTurretShootDownEveryMeteor) {
    database->Set(LocalData::TurretIap, 1);
    Start(true);
    ASSERT_EQ(Activation()->turretBoostNum, BoostManagement::BOUGHT);
    int spawned = 0;
    for (int frame = 0; frame < 10 * 60 * 60; ++frame) {
        wallet->moneyNum = std::max(wallet->moneyNum, 100.0);
        engine.Step();
        // Each new meteor is counted once, by marking its name.
        const int now = Meteors()->meteorParent->childCount();
        for (int i = 0; i < now; ++i) {
            auto* root = Meteors()->meteorParent->GetChild(i)->gameObject();
            if (root->name().find("(counted)") == std::string::npos) {
                root->SetName(root->name() + "(counted)");
                ++spawned;
            }
        }
    }
    // A meteor that came in the last seconds needs its time to come within the turret's reach.
    engine.RunFor(15);
    EXPECT_GT(spawned, 15) << "bad meteors every 10 to 45 s, good ones every 2 to 3 minutes";
    const int takeDowns = Ondara::StatsManager::Instance->meteorTakeDowns;
    EXPECT_EQ(takeDowns, spawned) << "none escaped";
    EXPECT_EQ(EventCount("Meteor_Down"), spawned);
    EXPECT_EQ(EventCount("Meteor_Down_by_Human"), 0);
    const char* source = "meteor_explosion_by_turret meteor_explosion_by_turret";
    EXPECT_GT(Earned(source), 0);
    EXPECT_NEAR(Activation()->totalMoneyFromMeteor, Earned(source), 1e-6 * Earned(source));
    EXPECT_NEAR(Activation()->totalGemFromMeteor, Earned(source, "Gem"), 1e-9);
}

}  // namespace
