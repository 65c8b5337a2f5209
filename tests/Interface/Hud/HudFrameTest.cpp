/*
 * Tests the parts of the HUD that arrange other things: the menu operations that open and close
 * panels, the overlay that closes them, the switch between the minimised and maximised layouts,
 * the two canvases and the canvas scale. Panel checks go through the shared navigator, whose open
 * scenes are compared after each operation. Moves and delays are followed by advancing the engine
 * a known number of frames or seconds, so the order of the calls and waits is part of each test.
 */
#include <functional>
#include <string>
#include <vector>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Screen.h"
#include "HudFixture.h"
#include "Interface/Hud/CanvasScaleFactor.h"
#include "Interface/Hud/DeployAstronautButton.h"
#include "Interface/Hud/MainUIController.h"
#include "Interface/Hud/MenuButtons.h"
#include "Interface/Hud/MiniMaxiButton.h"
#include "Interface/Hud/MinimizeMaximize.h"
#include "Tasks/Tutorial/TutorialManager.h"

namespace Testing {
namespace {

using Ondara::MenuButtons;

class HudFrameTest : public HudSceneTest {
protected:
    // Collects the names in the order of the navigator's list. Callers compare the whole vector,
    // so an extra panel left open fails a test just as a missing one does.
    std::vector<std::string> OpenPanels() const {
        std::vector<std::string> open;
        for (const auto& scene : panels.navigator->sceneList) {
            if (scene->isOpen) open.push_back(scene->name);
        }
        return open;
    }
};

// One row of the menu table: the state to start from, the operation, and what must be open and
// reported afterwards. The two optional strings use an empty literal for none and must not be
// null, because the loop reads their first character.
struct ToggleCase {
    const char* operation;
    // A pointer to a member function fits here, since std::function calls it on the MenuButtons
    // passed as its argument.
    std::function<void(MenuButtons&)> run;
    const char* openBefore;  // opened first (empty: none)
    std::vector<std::string> openAfter;
    const char* event;  // the analytics event it fires (empty: none)
};

TEST_F(HudFrameTest, EachMenuOperationOpensOrClosesItsPanels) {
    BuildHud();
    // Closing does not always lead back to an empty screen: ColonyValueClose leaves transition
    // open, and MaxShippingClose and FleetSizeClose return to shipping. The last two rows start
    // with colonies open and expect it untouched, so those operations must not close a panel that
    // is not theirs.
    const std::vector<ToggleCase> cases = {
        {"ToggleResearchPanel", &MenuButtons::ToggleResearchPanel, "", {"research"}, "Research_Button_Click"},
        {"ToggleResearchPanel open", &MenuButtons::ToggleResearchPanel, "research", {}, ""},
        {"ToggleResearchPanel over shipping", &MenuButtons::ToggleResearchPanel, "shipping", {"research"}, "Research_Button_Click"},
        {"ToggleBoostPanel", &MenuButtons::ToggleBoostPanel, "", {"boosts"}, "Boost_Button_Click"},
        {"ToggleBoostPanel open", &MenuButtons::ToggleBoostPanel, "boosts", {}, ""},
        {"ToggleTurretPanel", &MenuButtons::ToggleTurretPanel, "", {"turret"}, ""},
        {"ToggleTurretPanel open", &MenuButtons::ToggleTurretPanel, "turret", {}, ""},
        {"ToggleLeaderboardPanel", &MenuButtons::ToggleLeaderboardPanel, "", {"leaderboard"}, ""},
        {"ToggleSettingsPanel", &MenuButtons::ToggleSettingsPanel, "", {"settingsmain"}, "Menu"},
        {"ToggleSettingsPanel open", &MenuButtons::ToggleSettingsPanel, "settingsmain", {}, ""},
        // The shop is a full-screen screen of its own, reported as such; the old panel stays closed.
        {"ToggleUFOMarketPanel", &MenuButtons::ToggleUFOMarketPanel, "", {}, "shop_button_click"},
        {"ToggleUFOMarketPanel open", &MenuButtons::ToggleUFOMarketPanel, "ufostore", {}, ""},
        {"CloseAllScene", &MenuButtons::CloseAllScene, "colonies", {}, ""},
        {"ColonyValueOpen", &MenuButtons::ColonyValueOpen, "", {"colonyvalue"}, ""},
        {"ColonyValueClose", &MenuButtons::ColonyValueClose, "colonyvalue", {"transition"}, ""},
        {"MaxShippingOpen", &MenuButtons::MaxShippingOpen, "", {"maxshipping"}, ""},
        {"MaxShippingClose", &MenuButtons::MaxShippingClose, "maxshipping", {"shipping"}, ""},
        {"FleetSizeOpen", &MenuButtons::FleetSizeOpen, "", {"fleetsize"}, ""},
        {"FleetSizeClose", &MenuButtons::FleetSizeClose, "fleetsize", {"shipping"}, ""},
        {"AstroMultiOpen", &MenuButtons::AstroMultiOpen, "", {"astromulti"}, ""},
        {"AstroMultiClose", &MenuButtons::AstroMultiClose, "astromulti", {}, ""},
        {"ComingSoonOpen", &MenuButtons::ComingSoonOpen, "", {"comingsoon"}, ""},
        {"ComingSoonClose", &MenuButtons::ComingSoonClose, "comingsoon", {}, ""},
        {"CountdownOpen", &MenuButtons::CountdownOpen, "", {"countdown"}, "Multiplier_UI"},
        {"CountdownClose", &MenuButtons::CountdownClose, "countdown", {}, ""},
        {"MineralValueClose", &MenuButtons::MineralValueClose, "colonies", {"colonies"}, ""},
        {"CloseSpaceJetInfo", &MenuButtons::CloseSpaceJetInfo, "colonies", {"colonies"}, ""},
    };
    for (const ToggleCase& c : cases) {
        // All rows share one scene, so each one first closes what the row before left open and
        // gives it half a second to finish.
        panels.navigator->CloseScenes(false);
        engine.RunFor(0.5);
        if (*c.openBefore != '\0') panels.navigator->SceneOpener(c.openBefore, 0, true);
        engine.RunFor(0.6);
        // Cleared after the starting panel is open, so that only events from the operation itself
        // are counted.
        ClearRecords();
        c.run(*hud.menu);
        // Checked without a frame in between: the open flags have to change during the call and
        // not at the end of an animation.
        EXPECT_EQ(OpenPanels(), c.openAfter) << c.operation;
        if (*c.event != 0) {
            // Exactly one, so an operation that reports its event twice fails as well.
            EXPECT_EQ(EventCount(c.event), 1) << c.operation;
        }
    }
}

TEST_F(HudFrameTest, TheOverlayClosesOnlyClosablePanelsAndNotDuringTheLockedPhase) {
    BuildHud();
    auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<Ondara::Tasks::Tutorial::TutorialManager>();
    // A plain local object that is handed neither the navigator nor the tutorial, so it has to
    // find both by itself.
    Ondara::OverlayCloser closer;
    panels.navigator->SceneOpener("research", 0, true);
    engine.RunFor(0.6);
    tutorial->currentTutorialIndex = 8;  // the last locked step
    closer.ClosePanels();
    EXPECT_TRUE(IsOpen("research"));
    // The same panel is still open, so the tutorial step is the only thing that differs from the
    // refused attempt above.
    tutorial->currentTutorialIndex = 9;
    closer.ClosePanels();
    EXPECT_FALSE(IsOpen("research"));

    // The tutorial stays at step 9, which allowed closing a moment ago, so the refusal below comes
    // from the panel and not from the lock.
    panels.navigator->SceneOpener("transition", 0, true);  // one the player has to answer
    engine.RunFor(0.6);
    closer.ClosePanels();
    EXPECT_TRUE(IsOpen("transition"));
}

TEST_F(HudFrameTest, MinimiseAndMaximiseMoveTheBarAndTheBigButton) {
    BuildHud();
    Ondara::MinimizeMaximize& frame = *hud.frame;
    int minimised = 0;
    int maximised = 0;
    frame.OnHUDMinimized.AddListener([&] { ++minimised; });
    frame.OnHUDMaximized.AddListener([&] { ++maximised; });
    // The rest depends on this start: the bar's visible position is the right reference for the
    // first check only if the HUD begins minimised.
    ASSERT_TRUE(frame.IsMinimized());
    const Engine::Vector2 barShown = frame.bottomBarUIObject.visiblePosition;

    frame.Minimize();  // already minimised: nothing happens
    engine.RunFor(0.3);
    EXPECT_EQ(minimised, 0);
    EXPECT_EQ(frame.bottomBarUIObject.gameObjectRectTransform->anchoredPosition(), barShown);

    frame.Maximize();
    EXPECT_EQ(maximised, 1);
    EXPECT_FALSE(frame.smallAstronautButton->activeSelf()) << "the small button goes at once";
    EXPECT_TRUE(frame.smallAstronautButtonPlaceholder->activeSelf());
    // Six frames make 0.1 s, so a frame is 1/60 s and the whole move takes 0.2 s. The button must
    // be strictly between its two positions here, which rules out a jump.
    engine.StepFrames(6);  // 0.1 s: half way
    const float halfway = frame.bigButtonUIObject.gameObjectRectTransform->anchoredPosition().y;
    EXPECT_GT(halfway, frame.bigButtonUIObject.hiddenPosition.y);
    EXPECT_LT(halfway, frame.bigButtonUIObject.visiblePosition.y);
    // Thirteen frames in total are about 0.217 s, just past the end of the move, so the positions
    // must match their targets exactly. The bar and the big button go opposite ways: one hides
    // while the other shows.
    engine.StepFrames(7);
    EXPECT_EQ(frame.bigButtonUIObject.gameObjectRectTransform->anchoredPosition(), frame.bigButtonUIObject.visiblePosition);
    EXPECT_EQ(frame.bottomBarUIObject.gameObjectRectTransform->anchoredPosition(), frame.bottomBarUIObject.hiddenPosition);

    frame.Minimize();
    EXPECT_EQ(minimised, 1);
    // The small button returns 50 ms after minimising. Two frames are too early and four, about 67
    // ms, are enough; its placeholder is active in the meantime and goes when the button comes
    // back.
    engine.StepFrames(2);  // 33 ms: the small button still waits
    EXPECT_FALSE(frame.smallAstronautButton->activeSelf());
    engine.StepFrames(2);  // past 50 ms
    EXPECT_TRUE(frame.smallAstronautButton->activeSelf());
    EXPECT_FALSE(frame.smallAstronautButtonPlaceholder->activeSelf());
}

// The switch remembers which layout its next tap will ask for and does not read it from the frame.
// When something else changes the layout, the two differ until the next tap, and this test fixes
// that behaviour step by step.
TEST_F(HudFrameTest, TheSwitchKeepsItsOwnIdeaOfTheNextLayout) {
    BuildHud();
    Ondara::MiniMaxiButton& switcher = *hud.switcher;
    auto* image = switcher.switchButtonImage.Get();
    switcher.MiniMaxiCommander();
    EXPECT_FALSE(hud.frame->IsMinimized());
    // The image shows what the next tap will do and not the current layout: minimise while the HUD
    // is maximised.
    EXPECT_EQ(image->sprite, switcher.minimizeSprite);
    hud.deploy->ActivateHoldButton();  // minimises from elsewhere
    engine.RunFor(0.3);
    EXPECT_TRUE(hud.frame->IsMinimized());
    EXPECT_EQ(image->sprite, switcher.minimizeSprite) << "the switch is not told";
    switcher.MiniMaxiCommander();  // so this tap minimises, which changes nothing
    EXPECT_TRUE(hud.frame->IsMinimized());
    // The tap moved no part of the layout but still flipped the image, so the switch and the frame
    // agree again.
    EXPECT_EQ(image->sprite, switcher.maximizeSprite);
}

TEST_F(HudFrameTest, TheCanvasesHideAndShowTogether) {
    BuildHud();
    Ondara::MainUIController* controller = Ondara::MainUIController::Instance;
    // An assertion that ends the test, since the lines below dereference the pointer.
    ASSERT_NE(controller, nullptr);
    controller->DisableUI();
    EXPECT_FALSE(controller->hudUi->activeSelf());
    EXPECT_FALSE(controller->panelsUi->activeSelf());
    controller->ActivateUI();
    EXPECT_TRUE(controller->hudUi->activeSelf());
    EXPECT_TRUE(controller->panelsUi->activeSelf());
}

// The scale is 1080 divided by the width: 720 gives 1.5 and 540 gives 2. The exception shows in
// the two rows of width 1440: at 2560 high the scale stays 1, while the narrower shape at 3200
// high gets 1080 / 1440 = 0.75. The row of 1081 x 2162 shows that being just over 1080 wide is not
// enough for the exception.
TEST(CanvasScaleTest, ScalesFromA1080WideLayoutUnlessTheScreenIsWideAndLarge) {
    struct Case {
        int width, height;
        float scale;
    };
    const Case cases[] = {{1440, 2560, 1}, {1080, 1920, 1}, {720, 1280, 1.5f}, {1440, 3200, 0.75f}, {1081, 2162, 1080.0f / 1081}, {540, 960, 2}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Ondara::CanvasScaleFactor::ScaleFor(c.width, c.height), c.scale) << c.width << " x " << c.height;
    }
}

TEST(CanvasScaleTest, TheCanvasGetsTheInverseAndWideScreensAreLeftAlone) {
    TestEngine engine;
    // For 720 wide the layout scale is 1.5 and the canvas gets its inverse, 720 / 1080, or about
    // 0.667.
    for (const auto& [size, canvasScale] : {std::pair{Engine::Vector2{720, 1280}, 720.0f / 1080},
                                            std::pair{Engine::Vector2{1440, 2560}, 1.0f}}) {
        // The size has to be set before the component is added, because the result is read
        // straight after with no frame in between.
        Engine::Screen::SetSize(size);
        auto* object = Engine::GameObject::Create("Canvas");
        // The canvas goes on first: the scaler does its work while it is being added, so the
        // canvas must already be on the object.
        auto* canvas = object->AddComponent<Engine::Canvas>();
        object->AddComponent<Ondara::CanvasScaleFactor>();
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), canvasScale) << size.x;
    }
}

}  // namespace
}  // namespace Testing
