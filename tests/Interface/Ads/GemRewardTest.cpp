/*
 * Walks through the gem reward in the HUD scene: the panel opens, closing it brings up a chest,
 * and claiming the chest pays gems into the wallet. Frames are run between the steps so that each
 * transition can finish before its result is checked.
 */
#include <gtest/gtest.h>

#include "Economy/Wallet/AnimalCreator.h"
#include "Interface/Ads/GemRewardUIController.h"
#include "Interface/Hud/HudFixture.h"

namespace Testing {
namespace {

using Ondara::GemRewardUIController;

class GemRewardTest : public HudSceneTest {};

TEST_F(GemRewardTest, TheChestReplacesThePanelAndItsClaimPaysTheFirstGemsOnce) {
    BuildHud();
    panels.navigator->SceneOpener("gem reward", 0, true);
    engine.RunFor(0.6);
    auto* controller = panels.navigator->GetScene("gem reward")->panelObject->GetComponentInChildren<GemRewardUIController>(true);
    ASSERT_NE(controller, nullptr);
    controller->CloseGemRewardPanel();
    engine.RunFor(0.7);
    EXPECT_FALSE(IsOpen("gem reward"));
    EXPECT_TRUE(controller->chestClaimPanel->activeSelf());
    EXPECT_TRUE(controller->claimButton->gameObject()->activeSelf()) << "the claim comes up after the chest";
    EXPECT_EQ(Played("fullscreenactivate"), 1);

    // The balance is noted before the claim, so the check on the 25 gems does not depend on the
    // starting amount.
    const double gems = wallet->diamondNum;
    controller->GiveGemReward();
    controller->GiveGemReward();  // a double tap
    engine.RunFor(4);
    EXPECT_DOUBLE_EQ(wallet->diamondNum - gems, 25) << "the first gem reward";
    // The stored stage moves on by one step only, so the second tap neither pays nor advances it.
    EXPECT_EQ(database->GetInt(LocalData::GemRewardSitu), 1);
    EXPECT_FALSE(controller->chestClaimPanel->activeSelf());
    EXPECT_EQ(Played("news1"), 1);
}

}  // namespace
}  // namespace Testing
