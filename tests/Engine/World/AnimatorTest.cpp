/*
 * Drives a small state machine through its parameters and its clock, and checks the current state
 * and the events fired. MakeWalker builds the same four states for both tests. The first test sets
 * parameters and steps the engine so that the transitions are weighed; the second mostly advances
 * the animator by hand, to place the clock exactly around an event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/World/Animator.h"
#include "support/TestEngine.h"

namespace {

using Condition = Engine::Animator::Condition;

// Events are written into the caller's vector by reference, so it must outlive their firing. The
// order of AddState matters too, as the state added first is the starting one.
Engine::Animator* MakeWalker(std::vector<std::string>& fired) {
    auto* animator = Engine::GameObject::Create("Walker")->AddComponent<Engine::Animator>();
    animator->AddState({"walk", 1, true});
    animator->AddState({"jump", 0.5f, true});
    animator->AddState({"wave", 2, false});
    animator->AddState({"idle", 1, true});
    animator->AddTransition({"walk", "jump", {{Condition::Kind::BOOL, "isJumping", true}}});
    animator->AddTransition({"jump", "walk", {{Condition::Kind::BOOL, "isJumping", false}}});
    // An empty source state lets this transition start from another state, here from walk.
    animator->AddTransition({"", "wave", {{Condition::Kind::TRIGGER, "wave"}}});
    // Without conditions, the last flag makes it wait until wave has played its 2 seconds, which
    // it does once as it does not loop.
    animator->AddTransition({"wave", "idle", {}, true});
    animator->AddTransition({"idle", "walk", {{Condition::Kind::INT_GREATER, "speed", true, 2}}});
    animator->AddEvent({"walk", 0.25f, "step"});
    animator->onEvent = [&fired](const std::string& name) { fired.push_back(name); };
    return animator;
}

TEST(AnimatorTest, ParametersMoveItBetweenStates) {
    Testing::TestEngine engine;
    std::vector<std::string> fired;
    Engine::Animator* animator = MakeWalker(fired);
    EXPECT_EQ(animator->currentState(), "walk") << "the first state plays at the start";

    animator->SetBool("isJumping", true);
    engine.Step();
    EXPECT_EQ(animator->currentState(), "jump");
    animator->SetBool("isJumping", false);
    engine.Step();
    EXPECT_EQ(animator->currentState(), "walk");

    animator->SetTrigger("wave");
    engine.Step();
    EXPECT_EQ(animator->currentState(), "wave");
    engine.Step();
    EXPECT_EQ(animator->currentState(), "wave") << "a trigger is used up by its transition";
    engine.RunFor(2.1);
    EXPECT_EQ(animator->currentState(), "idle") << "a state played through moves on";

    // The comparison is strict: 2 is not greater than 2, so idle stays until the value is 3.
    animator->SetInteger("speed", 2);
    engine.Step();
    EXPECT_EQ(animator->currentState(), "idle");
    animator->SetInteger("speed", 3);
    engine.Step();
    EXPECT_EQ(animator->currentState(), "walk");
    EXPECT_EQ(animator->stateTime(), 0);
}

TEST(AnimatorTest, TimedEventsFireOncePerPassAndFollowTheSpeed) {
    Testing::TestEngine engine;
    std::vector<std::string> fired;
    Engine::Animator* animator = MakeWalker(fired);
    animator->Advance(0.2f);
    EXPECT_TRUE(fired.empty());
    animator->Advance(0.1f);
    EXPECT_EQ(fired.size(), 1u);
    // The walk lasts 1 second, so its event at 0.25 comes again at 1.25 and 2.25.
    animator->Advance(2.0f);  // two more passes of 0.25 within (0.3, 2.3]
    EXPECT_EQ(fired.size(), 3u);
    fired.clear();
    animator->speed = 2;
    // The clock goes from 2.3 to 4.3 and passes 3.25 and 4.25.
    engine.RunFor(1.0);  // two seconds of the state's clock
    EXPECT_EQ(fired.size(), 2u);
}

}  // namespace
