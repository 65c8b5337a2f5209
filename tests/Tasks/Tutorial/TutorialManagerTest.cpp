/*
 * Runs TutorialManager in a simulated engine with steps that finish the moment they run, and
 * checks where progress starts, how it is saved and which analytics events go out. The fixture
 * hangs the steps under an inactive manager and activates it last, so start-up finds the whole
 * hierarchy and whatever the test stored in the local database beforehand. Results are then read
 * back from the manager, the database and the recorded events. The first test needs none of this
 * and sets the step index by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "support/RecordingAnalytics.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

// "tutorial_finish" as the event analytics service names it.
constexpr const char* FINISHED = "tutorial_complete";

using Ondara::Storage::LocalData;
using Ondara::Tasks::Tutorial::Tutorial;
using Ondara::Tasks::Tutorial::TutorialManager;

// A step that is done as soon as it runs.
class InstantStep : public Tutorial {
public:
    int order = 0;
    bool done = false;
    int Order() const override { return order; }
    bool CanExecute() override { return true; }
    Engine::Task<void> ExecuteTutorial() override {
        // Set without any co_await before it, so IsFinished() is already true when the task ends.
        done = true;
        co_return;
    }
    bool IsFinished() const override { return done; }
};

class TutorialRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        analytics.Install();
        store = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
    }
    TutorialManager* Make() {
        auto* root = Engine::GameObject::Create("TutorialManager");
        // Kept inactive while it is filled, so the manager cannot start before its steps hang
        // under it.
        root->SetActive(false);
        auto* manager = root->AddComponent<TutorialManager>();
        for (int order = 0; order < TutorialManager::STEP_COUNT; ++order) {
            Engine::GameObject::Create("Step", root->transform())->AddComponent<InstantStep>()->order = order;
        }
        root->SetActive(true);
        return manager;
    }
    // Counts exact name matches over every call recorded so far, not just those since the last
    // check.
    int Fired(const std::string& name) const {
        const auto& calls = analytics.eventAnalytics->calls;
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& call) { return call.name == name; }));
    }

    // Declared first, so it is constructed before the recorder and destroyed after it.
    TestEngine engine;
    RecordingAnalytics analytics;
    Ondara::Storage::LocalDatabase* store = nullptr;
};

TEST(TutorialManagerTest, TheLockedPhaseEndsAfterStepEightAndTheTutorialAfterTheLastStep) {
    TestEngine engine;
    // With no manager in the scene both static queries answer true: a game without a tutorial
    // counts as past it.
    EXPECT_TRUE(TutorialManager::LockedPhaseOver());
    EXPECT_TRUE(TutorialManager::TutorialFinished());
    auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    tutorial->currentTutorialIndex = 8;
    EXPECT_FALSE(TutorialManager::LockedPhaseOver());
    // The index counts from 0, so 9 means that steps 0 to 8 are behind the player.
    tutorial->currentTutorialIndex = 9;
    EXPECT_TRUE(tutorial->IsLockedPhaseOver());
    EXPECT_FALSE(tutorial->IsTutorialFinished());
    tutorial->currentTutorialIndex = TutorialManager::STEP_COUNT;
    EXPECT_TRUE(tutorial->IsTutorialFinished());
    // Back to 0, so the true answers below can only come from the switch.
    tutorial->currentTutorialIndex = 0;
    tutorial->disableTutorial = true;
    EXPECT_TRUE(tutorial->IsLockedPhaseOver());
    EXPECT_TRUE(tutorial->IsTutorialFinished());
}

TEST_F(TutorialRunnerTest, PlayersPlainlyPastTheTutorialSkipIt) {
    struct Case {
        int legacySituation;
        std::string lifetimeEarnings;
        int map;
        bool skipped;
    };
    // Both limits are exclusive: 30 and 1000 still play the tutorial, 31 and 1000.01 skip it. Map
    // 1 is enough by itself, even with earnings below the limit.
    for (const Case& c : std::vector<Case>{{30, "0", 0, false},
                                           {31, "0", 0, true},
                                           {0, "1000", 0, false},
                                           {0, "1000.01", 0, true},
                                           {0, "999", 1, true},
                                           // A damaged amount counts as none.
                                           {0, "lots", 0, false}}) {
        // All four keys are written in each round because the cases share one store, and a skipped
        // case leaves STEP_COUNT in the index.
        store->Set(LocalData::TutorialIndex, 0);
        store->Set(LocalData::LegacyTutorialSituation, c.legacySituation);
        store->Set(LocalData::LifetimeEarnings, c.lifetimeEarnings);
        store->Set(LocalData::Map, c.map);
        TutorialManager* manager = Make();
        EXPECT_EQ(manager->IsTutorialFinished(), c.skipped) << c.legacySituation << " " << c.lifetimeEarnings << " " << c.map;
        // No frame has run since Make(), so the decision and its saving must both happen during
        // activation.
        EXPECT_EQ(store->GetInt(LocalData::TutorialIndex), c.skipped ? TutorialManager::STEP_COUNT : 0);
        Engine::Destroy(manager->gameObject());
        engine.Step();
    }
}

TEST_F(TutorialRunnerTest, TheStepsRunInOrderAndTheLastOneFinishesTheTutorialOnce) {
    store->Set(LocalData::TutorialIndex, 3);
    TutorialManager* manager = Make();
    EXPECT_EQ(manager->currentTutorialIndex, 3);
    ASSERT_TRUE(engine.RunUntil([manager] { return manager->IsTutorialFinished(); }, 30));
    EXPECT_EQ(store->GetInt(LocalData::TutorialIndex), TutorialManager::STEP_COUNT);
    // Steps 0 to 2 were done before the start and report nothing; each remaining step reports
    // once.
    EXPECT_EQ(Fired("tutorial_progression_completed"), TutorialManager::STEP_COUNT - 3);
    // Gives a repeated finish event five seconds to show up.
    engine.RunFor(5);
    EXPECT_EQ(Fired(FINISHED), 1);
}

TEST_F(TutorialRunnerTest, TheDevelopmentSwitchFinishesTheTutorialAtOnceAndHidesItsInterface) {
    auto* ui = Engine::GameObject::Create("TutorialUI");
    auto* root = Engine::GameObject::Create("TutorialManager");
    root->SetActive(false);
    auto* manager = root->AddComponent<TutorialManager>();
    manager->disableTutorial = true;
    manager->tutorialUI = ui;
    Engine::GameObject::Create("Step", root->transform())->AddComponent<InstantStep>();
    root->SetActive(true);
    engine.Step();
    // The expectations follow DevelopmentSwitchAllowed(), so the test holds both where the flag is
    // honoured and where it is ignored.
    EXPECT_EQ(manager->IsTutorialFinished(), TutorialManager::DevelopmentSwitchAllowed());
    EXPECT_EQ(ui->activeSelf(), !TutorialManager::DevelopmentSwitchAllowed());
    EXPECT_EQ(Fired(FINISHED), 0);
}

}  // namespace
}  // namespace Testing
