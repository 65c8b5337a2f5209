/*
 * Exercises small interface components on a real canvas, each through what it does over time or on
 * input: sounds on refused taps, delayed events, a shared shine, group tinting, slide-in copies
 * and simple motions. Tests make the objects, step the engine by frames or seconds, and read the
 * resulting state. Many checks need a frame in between, because components start, update or go
 * away as the engine steps.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Economy/Stats/MoneyString.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UIFactory.h"
#include "Engine/World/Animator.h"
#include "Foundation/Panels/PanelsFixture.h"
#include "Interface/Components/EntranceAnimation.h"
#include "Interface/Components/InvokeEventAfterTime.h"
#include "Interface/Components/LayoutGroupDisabler.h"
#include "Interface/Components/NotAllowedButton.h"
#include "Interface/Components/NotAllowedObjectSound.h"
#include "Interface/Components/Shiner.h"
#include "Interface/Components/SimpleMotions.h"
#include "Interface/Components/StretchUIButton.h"
#include "Interface/Components/TriggerAnimationOnSceneClosed.h"
#include "Interface/Components/Value.h"
#include "Interface/Components/fiveSecDisabler.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

class ComponentsTest : public Testing::PanelsSceneTest {
protected:
    static constexpr const char* LOW_FUNDS_CLIP = "Ondara/Sounds/lowfunds";

    // The scene has to be there before the canvas, which serves as the default parent of the
    // boxes.
    void SetUp() override {
        PanelsSceneTest::SetUp();
        BuildScene();
        canvas = Engine::UIFactory::MakeCanvas("Canvas", 50);
    }

    // Without a parent the box goes on the shared canvas. The image gives it a graphic, which the
    // tinting test reads back.
    Engine::RectTransform* Box(const std::string& name, float x, float y, Engine::RectTransform* parent = nullptr) {
        auto* rect = Engine::UIFactory::MakeBox(name, parent != nullptr ? parent : canvas, x, y, 100, 60);
        Engine::UIFactory::AddImage(rect, Engine::Color::white());
        return rect;
    }

    // Presses and releases at the centre of the box as it lies on the screen, with a frame after
    // each, so that the engine sees two separate pointer states.
    void Tap(Engine::RectTransform* rect) {
        const Engine::ScreenRect at = rect->screenRect();
        Engine::Input::SimulatePointerDown(at.x + at.w / 2, at.y + at.h / 2);
        engine.Step();
        Engine::Input::SimulatePointerUp(at.x + at.w / 2, at.y + at.h / 2);
        engine.Step();
    }

    Engine::RectTransform* canvas = nullptr;
};

TEST_F(ComponentsTest, ARefusedTapPlaysTheLowFundsSound) {
    struct Case {
        const char* name;
        bool hasButton, interactable;
        int sounds;
    };
    const std::vector<Case> cases = {{"NoButton", false, false, 1}, {"Disabled", true, false, 1}, {"Enabled", true, true, 0}};
    // The boxes are 100 wide and 150 apart, so they do not overlap and a tap reaches its own box
    // only.
    float x = -150;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rect = Box(c.name, x, 0);
        x += 150;
        int clicks = 0;
        if (c.hasButton) {
            auto* button = rect->gameObject()->AddComponent<Engine::Button>();
            button->SetInteractable(c.interactable);
            button->onClick.AddListener([&clicks] { ++clicks; });
        }
        rect->gameObject()->AddComponent<Ondara::NotAllowedObjectSound>();
        // Drops the plays of the case before, as the count below is for this box's two taps.
        audio.Clear();
        Tap(rect);
        Tap(rect);
        EXPECT_EQ(audio.PlayCount(LOW_FUNDS_CLIP), 2 * c.sounds) << "on every tap";
        EXPECT_EQ(clicks, c.interactable ? 2 : 0);
    }
    audio.Clear();
    // The component's method and the static one each play the clip once, hence two plays.
    GameObject::Create("Refusal")->AddComponent<Ondara::NotAllowedButton>()->ClickNotAllowedButton();
    Ondara::NotAllowedButton::ClickNotAllowedButtonStatic();
    EXPECT_EQ(audio.PlayCount(LOW_FUNDS_CLIP), 2);
}

TEST_F(ComponentsTest, InvokeEventAfterTimeWaitsItsRandomDelayOrOneFrame) {
    struct Case {
        float minimum, maximum;
        double earliest, latest;  // seconds after it is made; it starts in the first frame
    };
    constexpr double FRAME = 1.0 / 60;
    // Without a delay: the frame after the one it starts in.
    const std::vector<Case> cases = {{-1, 3, 2 * FRAME, 2 * FRAME}, {0, 0, 2 * FRAME, 2 * FRAME}, {2, 3, 2, 3 + 2 * FRAME}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minimum);
        auto* invoker = GameObject::Create("Invoker")->AddComponent<Ondara::InvokeEventAfterTime>();
        invoker->minimumDelay = c.minimum;
        invoker->maximumDelay = c.maximum;
        int calls = 0;
        double at = -1;
        const double start = engine.runtime().time().time;
        // Captures locals of this loop pass by reference. That relies on the event firing before
        // the pass ends, within the four seconds run below, which exceed the longest delay.
        invoker->unityEvent.AddListener([&] {
            ++calls;
            at = engine.runtime().time().time - start;
        });
        engine.RunFor(4);
        EXPECT_EQ(calls, 1);
        EXPECT_GE(at, c.earliest - 1e-6);
        EXPECT_LE(at, c.latest + 1e-6);
    }
}

TEST_F(ComponentsTest, ShinersFollowTheGlobalSweepExceptWhenTheyMayNotShine) {
    auto* first = Box("First", -150, 0);
    auto* second = Box("Second", 0, 0);
    auto* a = first->gameObject()->AddComponent<Ondara::Shiner>();
    auto* b = second->gameObject()->AddComponent<Ondara::Shiner>();
    engine.RunFor(3);
    EXPECT_FLOAT_EQ(a->shinyComp->effectFactor, 0) << "no global shiner, no sweep";
    EXPECT_FLOAT_EQ(b->shinyComp->effectFactor, 0);

    // Marks one shiner as the source of the shared sweep; the other two are expected to copy its
    // factor.
    auto* clock = Box("Clock", 150, 0)->gameObject()->AddComponent<Ondara::Shiner>();
    clock->isGlobal = true;
    engine.RunFor(1.5);  // one second of delay, then half the sweep
    const float shared = Ondara::Shiner::effectFactor();
    // Half of the sweep should give about 0.5. The bounds are wide because the exact frame in
    // which the sweep begins is not the point here.
    EXPECT_GT(shared, 0.3f);
    EXPECT_LT(shared, 0.7f);
    EXPECT_NEAR(a->shinyComp->effectFactor, shared, 0.05f);

    auto* button = second->gameObject()->AddComponent<Engine::Button>();
    b->button = button;
    button->SetInteractable(false);
    // Two separate reasons not to shine are tested at once: a has its own flag off, b has a button
    // that cannot be pressed. Both must fall to 0 while the global sweep goes on.
    a->play = false;
    engine.Step();
    EXPECT_FLOAT_EQ(a->shinyComp->effectFactor, 0);
    EXPECT_FLOAT_EQ(b->shinyComp->effectFactor, 0) << "a disabled button does not shine";

    EXPECT_EQ(Ondara::Shiner::MakeItShiny(first->gameObject(), 0.3f, 120, 1, 0.3f, 0.2f, 1, 0, 1), nullptr) << "it has one";
    // The old shine has to go first, since making one on an object that already has it yields
    // null. The frame after it lets the removal take effect.
    Ondara::Shiner::DestroyItsShine(first->gameObject());
    engine.Step();
    EXPECT_EQ(first->gameObject()->GetComponent<Ondara::Shiner>(), nullptr);
    EXPECT_EQ(first->gameObject()->GetComponent<Engine::ShineEffect>(), nullptr);
    Ondara::Shiner* made = Ondara::Shiner::MakeItShiny(first->gameObject(), 0.3f, 120, 1, 0.3f, 0.2f, 2, 0, 1);
    ASSERT_NE(made, nullptr);
    // The new shiner hands its settings to the effect in its first frame: width 0.3 from the
    // second argument, duration 2 from the seventh.
    engine.Step();
    EXPECT_FLOAT_EQ(made->shinyComp->width, 0.3f);
    EXPECT_FLOAT_EQ(made->shinyComp->effectPlayer.duration, 2);
}

TEST_F(ComponentsTest, AStretchButtonTintsItsWholeGroupAndIgnoresModesItCannotShow) {
    // The button sits on the face, two levels below the group. The label hangs on the group
    // directly, outside the frame, so its tint shows that the whole group is reached and not just
    // the button's own branch.
    auto* group = Engine::UIFactory::MakeBox("Group", canvas, 0, 0, 300, 120);
    auto* frame = Box("Frame", 0, 0, group);
    auto* face = Box("Face", 0, 0, frame);
    auto* label = Box("Label", 80, 0, group);
    auto* button = face->gameObject()->AddComponent<Ondara::StretchUIButton>();
    button->targetGraphic = face->gameObject()->GetComponent<Engine::Graphic>();
    button->colors.pressedColor = Engine::Color(0.5f, 0.5f, 0.5f, 1);
    // The multiplier applies to alpha too: a pressed colour of 0.5 with alpha 1 becomes 0.75 with
    // alpha 1.5. The button's own color field keeps the value without the multiplier.
    button->colors.colorMultiplier = 1.5f;
    // With no fade the tint is complete after a single frame.
    button->colors.fadeDuration = 0;
    const auto tintOf = [](Engine::RectTransform* rect) { return rect->gameObject()->GetComponent<Engine::Graphic>()->tintColor(); };

    Engine::Input::SimulatePointerDown(270, 480);
    engine.Step();
    EXPECT_EQ(button->color, Engine::Color(0.5f, 0.5f, 0.5f, 1));
    for (auto* part : {frame, face, label}) EXPECT_EQ(tintOf(part), Engine::Color(0.75f, 0.75f, 0.75f, 1.5f)) << part->gameObject()->name();
    Engine::Input::SimulatePointerUp(270, 480);
    engine.Step();
    EXPECT_EQ(tintOf(label), Engine::Color(1.5f, 1.5f, 1.5f, 1.5f)) << "back to the normal colour";

    button->transition = static_cast<Engine::Selectable::Transition>(7);
    // Taken as a baseline, so that warnings logged earlier do not count.
    const std::size_t warnings = log.Count(Engine::Log::Level::WARNING);
    // Two full taps mean several state changes in the unknown mode, yet only the first may log.
    for (int i = 0; i < 2; ++i) {
        Engine::Input::SimulatePointerDown(270, 480);
        engine.Step();
        Engine::Input::SimulatePointerUp(270, 480);
        engine.Step();
    }
    EXPECT_EQ(tintOf(label), Engine::Color(1.5f, 1.5f, 1.5f, 1.5f)) << "left as it was";
    EXPECT_EQ(log.Count(Engine::Log::Level::WARNING), warnings + 1) << "logged once";
    EXPECT_TRUE(log.Contains(Engine::Log::Level::WARNING, "[StretchUIButton]"));
}

TEST_F(ComponentsTest, ASceneCloseAnimationPlaysOncePerArmingAndStopsListeningWhenDestroyed) {
    auto* holder = GameObject::Create("Badge");
    auto* animator = holder->AddComponent<Engine::Animator>();
    animator->AddState({"Idle"});
    animator->AddState({"Bounce"});
    auto* trigger = holder->AddComponent<Ondara::TriggerAnimationOnSceneClosed>();
    trigger->_animator = animator;
    trigger->_animationName = "Bounce";
    trigger->_sceneName = "shop";
    // Lets the trigger start and subscribe, so the count taken next includes its listener.
    engine.Step();
    const std::size_t listeners = navigator->OnSceneClosed.listenerCount();

    navigator->OnSceneClosed.Invoke("shop");
    EXPECT_NE(animator->currentState(), "Bounce") << "not armed";
    trigger->SetIsButtonActive(true);
    // Closing another scene neither plays the animation nor uses up the arming, as the next close
    // of the shop still plays it.
    navigator->OnSceneClosed.Invoke("research");
    EXPECT_NE(animator->currentState(), "Bounce");
    navigator->OnSceneClosed.Invoke("shop");
    EXPECT_EQ(animator->currentState(), "Bounce");
    EXPECT_FALSE(trigger->_isButtonActive);

    Engine::Destroy(trigger);
    engine.Step();
    EXPECT_EQ(navigator->OnSceneClosed.listenerCount(), listeners - 1);
    // No expectation follows: the call just has to get through without reaching the destroyed
    // trigger.
    navigator->OnSceneClosed.Invoke("shop");
}

TEST_F(ComponentsTest, FiveSecDisablerSwitchesOffAfterFiveSecondsFromTheLastEnable) {
    auto* badge = GameObject::Create("Badge");
    badge->AddComponent<Ondara::fiveSecDisabler>();
    engine.RunFor(3);
    badge->SetActive(false);
    badge->SetActive(true);  // starts over
    // 7.5 seconds since creation but 4.5 since the last enable, so the badge must still be on. One
    // second more makes 5.5.
    engine.RunFor(4.5);
    EXPECT_TRUE(badge->activeSelf());
    engine.RunFor(1);
    EXPECT_FALSE(badge->activeSelf());

    auto* kept = GameObject::Create("Kept");
    auto* disabler = kept->AddComponent<Ondara::fiveSecDisabler>();
    engine.RunFor(1);
    // Destroys the component alone, one second into its timer; the object stays and must outlive
    // the remaining time.
    Engine::Destroy(disabler);
    engine.RunFor(6);
    EXPECT_TRUE(kept->activeSelf()) << "the timer died with the component";
}

TEST_F(ComponentsTest, AnEntranceSlidesInFromTheMirroredSideOnlyOnTheFirstEnable) {
    auto* badge = Box("Badge", -200, 300);
    // Switched off while the component is added and set up, so that the first enable happens with
    // activateOnEnable already true.
    badge->gameObject()->SetActive(false);
    auto* entrance = badge->gameObject()->AddComponent<Ondara::EntranceAnimation>();
    entrance->activateOnEnable = true;
    badge->gameObject()->SetActive(true);

    GameObject* clone = entrance->cloneObject.Get();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(badge->transform()->localScale(), Vector3::zero()) << "keeps its slot, unseen";
    // The badge lies to the left of the centre, so the copy starts equally far to the right and
    // slides across.
    EXPECT_FLOAT_EQ(clone->transform()->position().x, -badge->transform()->position().x);
    engine.Step();
    EXPECT_EQ(clone->GetComponent<Ondara::EntranceAnimation>(), nullptr) << "the copy does not slide itself";
    engine.RunFor(3);
    EXPECT_FALSE(entrance->cloneObject);
    EXPECT_EQ(badge->transform()->localScale(), Vector3::one());

    badge->gameObject()->SetActive(false);
    badge->gameObject()->SetActive(true);
    EXPECT_FALSE(entrance->cloneObject) << "the second enable shows it in place";

    // Leaving ends with the object inactive and its scale back at one, so a later enable shows it
    // at full size.
    entrance->Disable();
    EXPECT_TRUE(entrance->disabling);
    engine.RunFor(3);
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    EXPECT_FALSE(entrance->cloneObject);
    EXPECT_EQ(badge->transform()->localScale(), Vector3::one());
}

TEST_F(ComponentsTest, OneLineMotionsAndTheirFigures) {
    // The tap hand pulses between 0.1875 and 0.21875.
    EXPECT_FLOAT_EQ(Ondara::TapHandSinus::ScaleAt(0), 0.1875f);
    EXPECT_FLOAT_EQ(Ondara::TapHandSinus::ScaleAt(std::numbers::pi_v<float> / 8), 0.21875f);
    EXPECT_EQ(Ondara::Value::TextFor(2500), "<sprite=0> +" + Ondara::MoneyString::Instance().MoneyJustString(2500, 1));

    auto* spinner = GameObject::Create("Spinner")->AddComponent<Ondara::BGRotator>();
    auto* flash = GameObject::Create("Flash")->AddComponent<Ondara::FlashEffect>();
    auto* hand = GameObject::Create("Hand")->AddComponent<Ondara::TapHandSinus>();
    auto* layout = Box("List", 0, -300);
    auto* group = layout->gameObject()->AddComponent<Engine::LayoutGroup>();
    layout->gameObject()->AddComponent<Ondara::LayoutGroupDisabler>();
    // The two runs add up to 1.1 seconds, one on each side of the moment at which the layout group
    // is switched off.
    engine.RunFor(0.5);
    EXPECT_TRUE(group->enabled());
    engine.RunFor(0.6);
    EXPECT_FALSE(group->enabled()) << "frozen after a second";
    // 10 degrees per second over 1.1 seconds make 11, and 30 per second make 33 below. The
    // tolerances leave room for a frame more or less.
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 11, 0.3f);
    EXPECT_NEAR(flash->transform()->localEulerAngles().z, 33, 0.7f);
    // The phase of the pulse at this moment is not fixed, so the scale is only held to its range.
    const float scale = hand->transform()->localScale().x;
    EXPECT_GE(scale, 0.1875f);
    EXPECT_LE(scale, 0.21875f);
}

}  // namespace
