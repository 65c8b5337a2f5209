/*
 * Checks TutorialUtils and the finger's rotation on a small hand-built canvas, without the game
 * scene. The message and card tests start a waiting task, then run the engine and ask whether it
 * has completed; taps come from simulated pointer input. The other tests call the toolkit directly
 * and look at the objects it changed. The canvas stays inactive until the toolkit's fields are
 * filled, so the component starts with them set.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIFactory.h"
#include "Tasks/Tutorial/TutorialUtils.h"
#include "World/Taps/BuildingClicker.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using Ondara::Tasks::Tutorial::FingerConfig;
using Ondara::Tasks::Tutorial::FingerRotation;
using Ondara::Tasks::Tutorial::TutorialFingerDirection;
using Ondara::Tasks::Tutorial::TutorialUtils;

// The toolkit on its own canvas: a message bar without animations and a finger.
class TutorialToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = Engine::UIFactory::MakeCanvas("Canvas", 50);
        canvas->gameObject()->SetActive(false);
        utils = canvas->gameObject()->AddComponent<TutorialUtils>();
        message = Engine::UIFactory::MakeStretched("Message", canvas)->gameObject();
        utils->infoNotification = message;
        // A box without size is enough, since the tests look only at the finger's parent and
        // active state.
        finger = Engine::UIFactory::MakeBox("Finger", canvas, 0, 0, 0, 0)->gameObject();
        finger->SetActive(false);
        utils->fingerObject = finger;
        utils->tutorialUI = canvas;
        canvas->gameObject()->SetActive(true);
    }

    // Press and release get a frame each, so the engine sees them as two separate changes. A tap
    // therefore also moves the clock on by two frames.
    void Tap() {
        Engine::Input::SimulatePointerDown(10, 10);
        engine.Step();
        Engine::Input::SimulatePointerUp(10, 10);
        engine.Step();
    }

    TestEngine engine;
    // These point to objects in the engine's scene; SetUp() fills them and the fixture frees none
    // of them.
    Engine::RectTransform* canvas = nullptr;
    TutorialUtils* utils = nullptr;
    Engine::GameObject* message = nullptr;
    Engine::GameObject* finger = nullptr;
};

TEST_F(TutorialToolkitTest, ATapInTheFirstThreeQuartersOfASecondDoesNotCount) {
    auto wait = utils->ShowInformationMessageAndWaitForInput("Hello", true, false);
    // The first tap comes 0.5 s in, inside the 0.75 s guard. After another 0.5 s the guard is over
    // and the wait is still open, so the early tap was dropped and not merely delayed; the second
    // tap, at just over 1 s, counts.
    engine.RunFor(0.5);
    Tap();
    engine.RunFor(0.5);
    EXPECT_FALSE(wait.IsCompleted());
    EXPECT_TRUE(message->activeSelf());
    Tap();
    engine.Step();
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(message->activeSelf());
}

TEST_F(TutorialToolkitTest, AMessageCloseThatNeverReportsItsEndIsGivenUpAfterThreeSeconds) {
    // No animator: nothing ever clears the flag the exit animation set.
    auto wait = utils->ShowInformationMessageAndWaitForInput("Hello", true, true);
    // One second is past the guard on early taps, so this tap does start the close, and the limit
    // runs from about here.
    engine.RunFor(1);
    Tap();
    EXPECT_TRUE(utils->TutorialMessageAnimationRunning());
    // With a limit of 3 s the checks fall about 2.5 s and 3.5 s after the tap. Half a second on
    // either side leaves room for the few frames the tap itself takes.
    engine.RunFor(TutorialUtils::ANIMATION_END_LIMIT_SECONDS - 0.5);
    EXPECT_FALSE(wait.IsCompleted());
    engine.RunFor(1);
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(utils->TutorialMessageAnimationRunning());
}

TEST_F(TutorialToolkitTest, ACardFinishThatNeverReportsItsEndIsGivenUpAfterThreeSeconds) {
    // Comes before the wait, which needs a running animation to wait for.
    utils->HideWithAnimation();
    auto wait = utils->WaitForTaskCardClosed();
    engine.RunFor(TutorialUtils::ANIMATION_END_LIMIT_SECONDS - 0.5);
    EXPECT_FALSE(wait.IsCompleted());
    engine.RunFor(1);
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(utils->TaskCompletedAnimationRunning());
}

TEST(TutorialFingerTest, EachDirectionTurnsTheFingerTowardsItsTarget) {
    struct Case {
        TutorialFingerDirection direction;
        Engine::Vector3 euler;
    };
    // RIGHT is the unturned finger. Half turns about both x and z equal one half turn about y, so
    // LEFT points the other way without standing on its head. The angles are compared one by one,
    // so an equal rotation written with other angles would fail.
    for (const Case& c : std::vector<Case>{{TutorialFingerDirection::LEFT, {180, 0, 180}},
                                           {TutorialFingerDirection::RIGHT, {0, 0, 0}},
                                           {TutorialFingerDirection::TOP, {0, 0, 90}},
                                           {TutorialFingerDirection::BOTTOM, {0, 180, 270}}}) {
        const Engine::Vector3 got = FingerRotation(c.direction);
        EXPECT_EQ(got.x, c.euler.x);
        EXPECT_EQ(got.y, c.euler.y);
        EXPECT_EQ(got.z, c.euler.z);
    }
    // The cast compiles for a number that names no direction, so the function has to refuse it at
    // run time.
    EXPECT_THROW(FingerRotation(static_cast<TutorialFingerDirection>(4)), std::out_of_range);
}

TEST_F(TutorialToolkitTest, ABlockingFingerLeavesOnlyItsTargetTappableAndGivesEverythingBack) {
    auto* blocker = Engine::UIFactory::MakeStretched("Blocker", canvas)->gameObject();
    blocker->SetActive(false);
    utils->fingerBlocker = blocker;
    auto* target = Engine::UIFactory::MakeBox("Target", canvas, 100, 0, 80, 80);
    FingerConfig config;
    config.parent = target;
    config.direction = TutorialFingerDirection::TOP;
    utils->ShowFinger(config, true);
    EXPECT_TRUE(blocker->activeSelf());
    EXPECT_EQ(finger->transform()->parent(), target->transform());
    // A canvas of its own lets the target be sorted apart from the rest of the interface, and so
    // above the full-size blocker.
    ASSERT_NE(target->gameObject()->GetComponent<Engine::Canvas>(), nullptr);
    utils->DisableFinger(nullptr, true);
    // Gives the removal of the target's added canvas a frame to go through before it is looked up
    // again.
    engine.Step();
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_FALSE(finger->activeSelf());
    EXPECT_EQ(finger->transform()->parent(), canvas->transform());
    EXPECT_EQ(target->gameObject()->GetComponent<Engine::Canvas>(), nullptr);

    // An invalid direction fails once the finger is shown; hiding it puts it back.
    config.direction = static_cast<TutorialFingerDirection>(7);
    EXPECT_THROW(utils->ShowFinger(config, true), std::out_of_range);
    utils->DisableFinger(nullptr, true);
    EXPECT_FALSE(finger->activeSelf());
}

TEST_F(TutorialToolkitTest, AnObjectStaysHiddenAcrossItsStepsAndComesBackAfterThem) {
    auto* shared = Engine::GameObject::Create("Shared");
    auto* single = Engine::GameObject::Create("Single");
    // Each entry pairs an object with the steps that hide it. The steps run in order on the same
    // objects: going from 2 to 3 must not bring the shared one back, and step 4, which neither
    // entry names, shows both.
    utils->objectsToHide = {{shared, {2, 3}}, {single, {3}}};
    struct Expect {
        int step;
        bool sharedShown, singleShown;
    };
    for (const Expect& e : std::vector<Expect>{{1, true, true}, {2, false, true}, {3, false, false}, {4, true, true}}) {
        utils->HideItems(e.step);
        EXPECT_EQ(shared->activeSelf(), e.sharedShown) << "step " << e.step;
        EXPECT_EQ(single->activeSelf(), e.singleShown) << "step " << e.step;
    }
}

TEST_F(TutorialToolkitTest, TheMapLockLetsThroughNothingOnlyItsExceptionOrEverything) {
    // The clicker is never handed to the toolkit, which has to reach it by itself.
    auto* clicker = Engine::GameObject::Create("BuildingClicker")->AddComponent<Ondara::BuildingClicker>();
    struct Case {
        std::string lock;  // "none", "full" or the exception
        std::string tag;
        bool through;
    };
    // The order matters, because one clicker carries its lock from case to case. The second case
    // shows an exception replacing the full block, and the last shows that lifting the lock opens
    // "shipping", which the case before it refused.
    for (const Case& c : std::vector<Case>{{"full", "colonies", false},
                                           {"colonies", "colonies", true},
                                           {"colonies", "shipping", false},
                                           {"none", "shipping", true}}) {
        if (c.lock == "full") utils->BlockMapInteraction();
        else if (c.lock == "none") utils->ActivateMapInteraction();
        else utils->BlockMapInteraction(c.lock);
        EXPECT_EQ(clicker->ShouldClickGoThrough(c.tag), c.through) << c.lock << " / " << c.tag;
    }
}

}  // namespace
}  // namespace Testing
