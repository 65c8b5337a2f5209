/*
 * Checks the easing curves as plain functions, then runs tweens on a simulated clock and reads
 * back the values they write. A tween made through a shortcut makes no progress until the engine
 * is stepped, so each test sets up its objects, starts tweens, advances time by frames or seconds
 * and then compares. The returned handle still answers questions after the tween has ended.
 * Killing by target, completion callbacks and the list of running tweens are checked against the
 * same clock.
 */
#include "Engine/Tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "support/TestEngine.h"

namespace {

using Engine::Ease;
using Engine::Easing;
using Engine::Tween;
using Engine::TweenManager;
using Engine::Tweens;
using Engine::Vector3;

// Pins each curve at both ends and at one inner point whose value follows from its formula. For
// example, in-out-expo at 0.25 is 2^(20 * 0.25 - 10) / 2 = 1/64 = 0.015625, and out-sine at 1/3 is
// sin(30 degrees) = 0.5.
TEST(EaseTest, CurvesStartAtZeroEndAtOneAndShapeTheMiddle) {
    struct Case {
        Ease ease;
        float at;
        float expected;
    };
    const Case cases[] = {
        {Ease::LINEAR, 0.3f, 0.3f},       {Ease::IN_QUAD, 0.5f, 0.25f},     {Ease::OUT_QUAD, 0.5f, 0.75f},
        {Ease::IN_OUT_QUAD, 0.25f, 0.125f}, {Ease::IN_OUT_QUAD, 0.75f, 0.875f}, {Ease::IN_CUBIC, 0.5f, 0.125f},
        {Ease::OUT_CUBIC, 0.5f, 0.875f},  {Ease::IN_OUT_CUBIC, 0.25f, 0.0625f}, {Ease::IN_OUT_SINE, 0.5f, 0.5f},
        {Ease::OUT_SINE, 1.0f / 3, 0.5f}, {Ease::IN_SINE, 2.0f / 3, 0.5f},  {Ease::IN_OUT_CIRC, 0.5f, 0.5f},
        {Ease::IN_OUT_EXPO, 0.5f, 0.5f},  {Ease::IN_OUT_EXPO, 0.25f, 0.015625f},
    };
    for (const Case& c : cases) {
        // A failure in the loop would otherwise not tell which curve it came from; the trace adds
        // the enum's number.
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The ends are compared exactly, not within a tolerance, because later tests expect a
        // finished tween to sit exactly on its end value.
        EXPECT_EQ(Easing::Evaluate(c.ease, 0), 0);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1), 1);
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.at), c.expected, 1e-5f);
    }
    // The back curves overshoot: out-back passes 1 before settling, in-back dips below 0.
    EXPECT_GT(Easing::Evaluate(Ease::OUT_BACK, 0.6f), 1.05f);
    EXPECT_LT(Easing::Evaluate(Ease::IN_BACK, 0.3f), -0.05f);
    EXPECT_LT(Easing::Evaluate(Ease::IN_OUT_BACK, 0.15f), 0);
    EXPECT_GT(Easing::Evaluate(Ease::IN_OUT_BACK, 0.85f), 1);
}

// Members are initialised in the order they are declared, so the engine must stay first: the
// object is created while it already exists.
struct TweenScene {
    Testing::TestEngine engine;
    Engine::GameObject* object = Engine::GameObject::Create("mover");
    Engine::Transform* transform = object->transform();
};

// Thirty frames make up the half second, so one frame is 1/60 s. The y of 5 is there to show that
// a move along x leaves the other axes alone.
TEST(TweenTest, AMoveEasesToItsEndAndCompletesOnce) {
    TweenScene scene;
    scene.transform->SetLocalPosition({1080, 5, 0});
    int completed = 0;
    auto tween = Tweens::LocalMoveX(scene.transform, 0, 0.5f);
    tween->OnComplete([&] { ++completed; });

    const auto running = TweenManager::Current().ActiveTweens();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0]->target(), scene.transform);
    EXPECT_EQ(running[0]->property(), "localPosition.x");
    // The end value is a variant, so std::get throws if the tween holds another type than the one
    // asked for.
    EXPECT_EQ(std::get<float>(running[0]->endValue()), 0);
    EXPECT_EQ(running[0]->duration(), 0.5f);
    EXPECT_EQ(running[0]->ease(), Ease::OUT_QUAD);  // the default

    scene.engine.StepFrames(15);  // half the time, three quarters of the way
    // Out-quad at half time gives 0.75, so a quarter of the way from 1080 to 0 is left: 270.
    EXPECT_NEAR(scene.transform->localPosition().x, 270, 1e-2f);
    EXPECT_EQ(scene.transform->localPosition().y, 5);
    scene.engine.StepFrames(15);
    EXPECT_EQ(scene.transform->localPosition().x, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
    // Extra frames after the end would expose a callback that runs again or a tween that stays
    // listed.
    scene.engine.StepFrames(5);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(TweenManager::Current().ActiveTweens().empty());
}

// The first tween waits 0.5 s and then plays three times for 1 s each, ending at 3.5 s. The checks
// fall at 0.5, 1, 2, 2.75 and 3.5 s, which are 0, 0.5, 1.5, 2.25 and 3 plays in.
TEST(TweenTest, DelayLoopsAndYoyo) {
    Testing::TestEngine engine;
    float value = 0;
    int completed = 0;
    // Getter and setter hold references to the local, which therefore has to outlive the running
    // tween.
    auto yoyo = Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
    yoyo->SetEase(Ease::LINEAR).SetDelay(0.5f).SetLoops(3, Tween::LoopType::YOYO).OnComplete([&] { ++completed; });

    engine.RunFor(0.5);
    EXPECT_EQ(value, 0);  // still waiting
    engine.RunFor(0.5);
    EXPECT_NEAR(value, 5, 1e-3f);
    engine.RunFor(1.0);
    EXPECT_NEAR(value, 5, 1e-3f);  // half way back
    engine.RunFor(0.75);
    EXPECT_NEAR(value, 2.5f, 1e-3f);  // third play forwards again
    engine.RunFor(0.75);
    EXPECT_EQ(value, 10);  // an odd number of plays ends at the end
    EXPECT_EQ(completed, 1);

    // Restarting loops jump back to the start; an endless one never completes.
    float restarted = 0;
    auto endless = Tweens::To<float>([&] { return restarted; }, [&](float v) { restarted = v; }, 4.0f, 1.0f);
    endless->SetEase(Ease::LINEAR).SetLoops(-1).OnComplete([&] { ++completed; });
    // Two and a half plays leave the third one half done: 4 * 0.5 = 2. Had it bounced or added up,
    // the value would differ only at other times or be 10.
    engine.RunFor(2.5);
    EXPECT_NEAR(restarted, 2, 1e-3f);
    // Asking for completion has no effect on a tween without a last play: the count stays at the 1
    // left by the first tween.
    endless->Kill(true);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(endless->IsActive());
}

// Both tweens start together on different axes, so one position shows which clock each of them
// follows.
TEST(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
    TweenScene scene;
    scene.engine.SetTimeScale(0);
    auto scaled = Tweens::LocalMoveX(scene.transform, 100, 0.5f);
    auto unscaled = Tweens::LocalMoveY(scene.transform, 100, 0.5f);
    unscaled->SetUpdate(true);
    scene.engine.RunFor(1);
    EXPECT_EQ(scene.transform->localPosition(), Vector3(0, 100, 0));
    EXPECT_TRUE(scaled->IsActive());
    EXPECT_FALSE(unscaled->IsActive());
    scene.engine.SetTimeScale(2);
    // A quarter second at double speed is the scaled tween's whole 0.5 s. It arrives only if the
    // pause neither used up its time nor ended it.
    scene.engine.RunFor(0.25);
    EXPECT_EQ(scene.transform->localPosition().x, 100);
}

TEST(TweenTest, KillByTargetAndDestroyedTargets) {
    TweenScene scene;
    auto* other = Engine::GameObject::Create("other")->transform();
    int completed = 0;
    Tweens::LocalMoveX(scene.transform, 100, 1)->OnComplete([&] { ++completed; });
    Tweens::Scale(scene.transform, 3, 1);
    auto kept = Tweens::LocalMoveX(other, 100, 1);
    scene.engine.RunFor(0.5);
    // Taken in mid-flight, so that any further write by a killed tween would change the position.
    const Vector3 frozen = scene.transform->localPosition();

    // The count covers every tween on the target whatever its property: here the move and the
    // scale, but not the move of the other object.
    EXPECT_EQ(Tweens::Kill(scene.transform), 2);
    scene.engine.RunFor(0.25);
    EXPECT_EQ(scene.transform->localPosition(), frozen);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(kept->IsActive());
    EXPECT_EQ(TweenManager::Current().TweensOf(scene.transform).size(), 0u);

    // Killing with complete jumps to the end and runs the callback.
    Tweens::LocalMoveY(scene.transform, 50, 1)->OnComplete([&] { ++completed; });
    // No frame is stepped before the checks, so the jump to the end and the callback must both
    // happen inside this call.
    Tweens::Kill(scene.transform, true);
    EXPECT_EQ(scene.transform->localPosition().y, 50);
    EXPECT_EQ(completed, 1);

    // A tween whose object is destroyed stops without completing.
    kept->OnComplete([&] { ++completed; });
    Engine::Destroy(other->gameObject());
    scene.engine.RunFor(1);
    EXPECT_FALSE(kept->IsActive());
    EXPECT_FALSE(kept->IsComplete());
    EXPECT_EQ(completed, 1);
}

TEST(TweenTest, UIShortcutsReachTheirEnds) {
    Testing::TestEngine engine;
    auto* rect = Engine::RectTransform::Create("badge");
    auto* group = rect->gameObject()->AddComponent<Engine::CanvasGroup>();
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    Tweens::AnchorPos(rect, {30, -40}, 0.2f);
    Tweens::Fade(group, 0.25f, 0.2f);
    Tweens::ColorTo(image, Engine::Color(1, 0, 0, 0.5f), 0.2f);
    // Still waiting out its delay when the others end at 0.2 s, so it does not disturb the x of
    // 30. It is also the one tween left for the kill below to count.
    auto hidden = Tweens::AnchorPosX(rect, 500, 1);
    hidden->SetDelay(0.5f);
    engine.RunFor(0.2);
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(30, -40));
    EXPECT_EQ(group->alpha, 0.25f);
    EXPECT_EQ(image->color, Engine::Color(1, 0, 0, 0.5f));
    // Anchored positions are the transform's: killing by the transform stops them.
    EXPECT_EQ(Tweens::Kill(rect->transform()), 1);
    EXPECT_FALSE(hidden->IsActive());
}

// At 0.5 s the move starts from the new -10 and is halfway to 10 at 1 s, which is 0. A start read
// at creation would give 5 instead.
TEST(TweenTest, TheStartValueIsReadWhenTheDelayEnds) {
    TweenScene scene;
    auto tween = Tweens::LocalMoveX(scene.transform, 10, 1);
    tween->SetDelay(0.5f).SetEase(Ease::LINEAR);
    scene.engine.RunFor(0.25);
    scene.transform->SetLocalPosition({-10, 0, 0});
    scene.engine.RunFor(0.75);  // half a second into the move
    EXPECT_NEAR(scene.transform->localPosition().x, 0, 1e-3f);
}

TEST(TweenTest, PunchScaleSwingsAndSettlesAtTheStart) {
    TweenScene scene;
    scene.transform->SetLocalScale({1, 1, 1});
    auto punch = Tweens::PunchScale(scene.transform, {0.7f, 0.7f, 0.7f}, 0.25f, 10, 1);
    // A punch returns to where it began, so its end value is the starting scale and not the scale
    // plus the punch.
    EXPECT_EQ(std::get<Vector3>(punch->endValue()), Vector3(1, 1, 1));
    float largest = 1, smallest = 1;
    // Fifteen frames cover the 0.25 s. Stepping one at a time catches the extremes, which the
    // final scale no longer shows.
    for (int frame = 0; frame < 15; ++frame) {
        scene.engine.Step();
        largest = std::max(largest, scene.transform->localScale().x);
        smallest = std::min(smallest, scene.transform->localScale().x);
    }
    EXPECT_GT(largest, 1.4f);
    EXPECT_LT(smallest, 0.9f);  // elasticity 1 swings back past the start
    EXPECT_EQ(scene.transform->localScale(), Vector3(1, 1, 1));
    EXPECT_FALSE(punch->IsActive());
}

TEST(TweenTest, FastRotationTakesTheShortWayRound) {
    TweenScene scene;
    scene.transform->SetLocalEulerAngles({0, 0, 10});
    Tweens::LocalRotate(scene.transform, {0, 0, 350}, 1)->SetEase(Ease::LINEAR);
    scene.engine.RunFor(0.5);
    // From 10 to 350 the short way is 20 degrees backwards, with 0 in the middle; the long way
    // would pass 180.
    EXPECT_NEAR(scene.transform->localEulerAngles().z, 0, 1e-2f);
    scene.engine.RunFor(0.5);
    EXPECT_NEAR(scene.transform->localEulerAngles().z, 350, 1e-2f);

    // Beyond 360: the angles as given, so from 350 to -10 it turns back through 170.
    Tweens::LocalRotate(scene.transform, {0, 0, -10}, 1, Tweens::RotateMode::FAST_BEYOND_360)->SetEase(Ease::LINEAR);
    // Only the middle can tell the modes apart: -10 and 350 are the same orientation, so the full
    // turn ends where it began.
    scene.engine.RunFor(0.5);
    EXPECT_NEAR(scene.transform->localEulerAngles().z, 170, 1e-2f);
}

}  // namespace
