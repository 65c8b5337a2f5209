/*
 * Drives the deploy button in a headless game scene by calling its down, press and up phases
 * directly, then checks the astronauts gone from the rocket, the sounds, the badge, the locks and
 * the sprites. Each test calls BuildHud first, because that is where hud gets filled and the
 * start-up records are cleared. Between calls the game stands still until the engine is stepped or
 * run, so a check placed right after a call sees what that call did by itself.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "HudFixture.h"
#include "Interface/Hud/DeployAstronautButton.h"
#include "Interface/Hud/HudIcons.h"

namespace Testing {
namespace {

class DeployButtonTest : public HudSceneTest {
protected:
    Ondara::DeployAstronautButton& Button() { return *hud.deploy; }
    // Astronauts that have left the rocket.
    double Sent() const { return wallet->rocketCapacity - wallet->astronautInRocket; }
    // Reads the look and not the lock, so a test can check the two separately.
    bool Greyed() { return Button().centerBackgroundImage->sprite == Ondara::HudIcons::DEPLOY_CENTER_GREY; }
};

TEST_F(DeployButtonTest, AHoldSendsAtTwiceTheTimersRateAndStopsOnRelease) {
    BuildHud();
    const double before = Sent();
    Button().ButtonDownPhase();
    engine.Step();
    EXPECT_EQ(Sent(), before + 1) << "the first astronaut leaves on the next frame";
    // The tolerance of one accepts six to eight astronauts in total, which leaves room for where
    // the frames fall around the last creation.
    engine.RunFor(3);
    // Creation every 1 / (10/9) s of a timer that runs twice as fast: about 6.7 in 3 s.
    EXPECT_NEAR(Sent(), before + 1 + 6, 1);
    Button().ButtonUpPhase();
    // No frame has run since the release, so the release itself zeroes the timer and part of an
    // interval is not carried into the next hold.
    EXPECT_EQ(wallet->timer2, 0);
    const double released = Sent();
    engine.RunFor(2);
    EXPECT_EQ(Sent(), released) << "no astronaut after the release";
}

TEST_F(DeployButtonTest, PausingTheAppEndsAHold) {
    BuildHud();
    Button().ButtonDownPhase();
    // The checks follow without a frame between, so the pause message itself has to end the hold.
    engine.runtime().SendApplicationPause(true);
    EXPECT_FALSE(Button().creatorButtonPerm);
    EXPECT_FALSE(panels.navigator->UIisBusy);
}

TEST_F(DeployButtonTest, TheCreationSoundPlaysAtMostFiveTimesASecondWhileTheRocketHoldsAstronauts) {
    BuildHud();
    Button().ButtonDownPhase();
    EXPECT_EQ(Played("astrocreate"), 1) << "a press sounds at once";
    engine.RunFor(1);
    // At five a second the gaps are 0.2 s, so the press plus five more gives six at most. The
    // lower bound of four allows for gaps stretched to whole frames.
    EXPECT_GE(Played("astrocreate"), 4);
    EXPECT_LE(Played("astrocreate"), 6);
    Button().ButtonUpPhase();
    audio.Clear();
    // Half an astronaut and not zero: a remainder below one whole astronaut has to count as empty
    // too.
    wallet->astronautInRocket = 0.5;
    Button().ButtonDownPhase();
    engine.RunFor(0.5);
    EXPECT_EQ(Played("astrocreate"), 0) << "an empty rocket makes no creation sound";
}

TEST_F(DeployButtonTest, FullColoniesRaiseTheirBadgeOnce) {
    BuildHud();
    colonies->warningSitu = 2;
    for (auto* slot : colonies->GetColonyHouses()) slot->colonyPopulation = slot->colonySpec->colonyCapacity;
    // Sets the hold flag by hand and calls the press phase directly, so the badge is checked
    // without a frame of the economy in between.
    Button().creatorButtonPerm = true;
    Button().ButtonPressPhase();
    EXPECT_TRUE(RailItem("colonywarning"));
    // Switching the badge off and on by hand makes the test the one that raised it last. The state
    // copied after that must survive another press phase unchanged.
    Ondara::NotifManager::Instance->NotificationActivator("colonywarning", false);
    Ondara::NotifManager::Instance->NotificationActivator("colonywarning", true);
    const auto shown = Ondara::NotifManager::Instance->activatedNotifs;
    Button().ButtonPressPhase();
    EXPECT_EQ(Ondara::NotifManager::Instance->activatedNotifs, shown) << "a badge already on is left alone";
}

TEST_F(DeployButtonTest, TheTwoLocksGreyTheButtonAndTheLookRecovers) {
    BuildHud();
    int disabled = 0;
    int enabled = 0;
    Button().OnButtonDisabled.AddListener([&] { ++disabled; });
    Button().OnButtonEnabled.AddListener([&] { ++enabled; });
    Button().SetDisabledByTutorial(true);
    EXPECT_TRUE(Greyed());
    EXPECT_FALSE(Button().bigAstronautButtonComponent->interactable());
    EXPECT_EQ(Button().smallAstronautIconImage->sprite, Ondara::HudIcons::DEPLOY_SMALL_GREY);
    Button().SetDisable(true);  // ignored and not stored while the tutorial holds the lock
    Button().SetDisable(false);
    // Disable() leaves out the tutorial's lock: it is false here although that lock is still on
    // and the button is grey.
    EXPECT_FALSE(Button().Disable());
    Button().SetDisabledByTutorial(false);
    EXPECT_FALSE(Greyed());
    // The SetDisable calls made under the tutorial's lock raise no event, so one lock and one
    // unlock leave each counter at one.
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(enabled, 1);
    // The economy's own lock greys it while nothing can be sent, and its next frame corrects the look.
    wallet->astronautInRocket = 0;
    engine.Step();
    EXPECT_TRUE(Button().Disable());
    EXPECT_TRUE(Greyed());
    Button().ButtonDownPhase();
    EXPECT_FALSE(Button().creatorButtonPerm) << "a locked button ignores presses";
}

TEST_F(DeployButtonTest, TheAdvancedModeRunsUntilNothingCanBeSentThenWaitsGreyed) {
    BuildHud();
    Button().ActivateHoldButton();
    EXPECT_TRUE(Button().specialAstronautButton);
    EXPECT_FALSE(Button().bigAstronautButton->activeSelf());
    EXPECT_TRUE(Button().advancedBigAstronautButton->activeSelf());
    EXPECT_EQ(Button().smallAstronautButton->sprite, Button().customAstronautButtonSprite);

    const double before = Sent();
    Button().ButtonDownPhase();
    EXPECT_TRUE(Button().isSpecialButtonPressed);
    EXPECT_EQ(Button().advancedButtonImage[0]->sprite, Ondara::HudIcons::AUTO_BODY_GREY);
    engine.RunFor(2);
    EXPECT_GT(Sent(), before + 1) << "one tap keeps sending";
    Button().ButtonDownPhase();  // a tap while running only re-greys
    EXPECT_TRUE(Button().isSpecialButtonPressed);
    Button().ButtonUpPhase();    // and a release does nothing in this mode
    engine.RunFor(1);
    EXPECT_TRUE(Button().isSpecialButtonPressed);

    // Fill the colonies: the run waits, greyed, until sending is possible again.
    for (auto* slot : colonies->GetColonyHouses()) slot->colonyPopulation = slot->colonySpec->colonyCapacity;
    engine.RunFor(0.5);
    // The flag covers the waiting as well as the sending, so it stays set while the colonies are
    // full.
    EXPECT_TRUE(Button().isSpecialButtonPressed);
    EXPECT_EQ(Button().advancedButtonImage[0]->sprite, Ondara::HudIcons::AUTO_BODY_GREY);
    for (auto* slot : colonies->GetColonyHouses()) slot->colonyPopulation = 0;
    engine.RunFor(0.2);
    // Once there is room again the wait ends by clearing the flag and restoring the sprite, so the
    // button is back in the state it had before the tap.
    EXPECT_FALSE(Button().isSpecialButtonPressed);
    EXPECT_EQ(Button().advancedButtonImage[0]->sprite, Ondara::HudIcons::AUTO_BODY);
    EXPECT_EQ(Button().smallAstronautButton->sprite, Button().customAstronautButtonSprite);
    EXPECT_EQ(Played("astrodeny"), 0) << "the advanced mode never sounds a refusal";
}

}  // namespace
}  // namespace Testing
