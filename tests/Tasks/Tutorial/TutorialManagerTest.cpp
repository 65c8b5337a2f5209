#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using Ondara::Tasks::Tutorial::TutorialManager;

TEST(TutorialManagerTest, TheLockedPhaseEndsAfterStepEightAndTheTutorialAfterTheLastStep) {
    TestEngine engine;
    EXPECT_TRUE(TutorialManager::LockedPhaseOver());
    EXPECT_TRUE(TutorialManager::TutorialFinished());
    auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    tutorial->currentTutorialIndex = 8;
    EXPECT_FALSE(TutorialManager::LockedPhaseOver());
    tutorial->currentTutorialIndex = 9;
    EXPECT_TRUE(tutorial->IsLockedPhaseOver());
    EXPECT_FALSE(tutorial->IsTutorialFinished());
    tutorial->currentTutorialIndex = TutorialManager::STEP_COUNT;
    EXPECT_TRUE(tutorial->IsTutorialFinished());
    tutorial->currentTutorialIndex = 0;
    tutorial->disableTutorial = true;
    EXPECT_TRUE(tutorial->IsLockedPhaseOver());
    EXPECT_TRUE(tutorial->IsTutorialFinished());
}

}  // namespace
}  // namespace Testing
