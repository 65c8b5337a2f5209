/*
 * Checks that a multiplier chosen while uUnlockMultipleResearch is unset leaves research at x1 and
 * the lock overlay showing, and that the same call works once it is set.
 */
#include "Economy/EconomyFixture.h"
#include "Interface/Research/ResearchMultiplierButtons.h"

namespace Testing {
namespace {

class ResearchButtonsTest : public EconomyTest {};

TEST_F(ResearchButtonsTest, MultipleResearchStaysAtOneLevelUntilUnlocked) {
    BuildAndStart();
    auto* buttons = Engine::GameObject::Create("Multiplier")->AddComponent<Ondara::ResearchMultiplierButtons>();
    // SelectMultiplier switches this object on and off, so it is assigned first.
    buttons->lockOverlay = Engine::GameObject::Create("Lock");
    buttons->SelectMultiplier(5);
    EXPECT_EQ(research->multiplier, 1);
    EXPECT_TRUE(buttons->lockOverlay->activeSelf());
    epic->uUnlockMultipleResearch = 1;
    buttons->SelectMultiplier(1000);
    EXPECT_EQ(research->multiplier, 1000);
    EXPECT_FALSE(buttons->lockOverlay->activeSelf());
}

}  // namespace
}  // namespace Testing
