#include "Engine/Core/GameObject.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Galaxy/GalaxyPanelController.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "Tasks/Tutorial/TutorialGameFixture.h"
#include "World/Taps/BuildingClicker.h"

namespace Testing {
namespace {

using Ondara::GameSceneManager;

bool PanelOpen(const std::string& name) {
    const auto scene = GameSceneManager::Instance != nullptr ? GameSceneManager::Instance->GetScene(name) : nullptr;
    return scene != nullptr && scene->isOpen;
}

bool WorldFingerShown() {
    const auto* utils = Ondara::Tasks::Tutorial::TutorialUtils::Instance;
    return utils != nullptr && utils->threeDFingerObject && utils->threeDFingerObject->activeInHierarchy();
}

// A panel of the colonies walk closed under the player (by anything but its
// close button) must not leave the step waiting on a page that is gone.
TEST_F(TutorialGameTest, AColoniesPanelClosedMidWalkOffersTheBuildingAgainAndTheStepStillFinishes) {
    Build();
    ASSERT_TRUE(PlayUntil([] { return Step() == 3 && PanelOpen("colonies") && FingerShown(); }, 200));
    GameSceneManager::Instance->CloseScenes(true);
    ASSERT_TRUE(engine.RunUntil([] { return !GameSceneManager::Instance->IsAnySceneOpen(); }, 5));
    engine.RunFor(0.5);
    EXPECT_TRUE(WorldFingerShown());
    EXPECT_FALSE(FingerShown());
    const auto* clicker = Ondara::BuildingClicker::Instance;
    EXPECT_TRUE(clicker->disable);
    EXPECT_EQ(clicker->except, "colonies");
    EXPECT_TRUE(clicker->ShouldClickGoThrough("colonies"));
    EXPECT_TRUE(PlayUntil([] { return Step() >= 4; }, 400));
}

// The boost walk gives "Drill Coating" the tutorial's duration; a step ended
// under it (the scene unloaded by a planet change or a reload) must give the
// catalogue's own duration back.
TEST_F(TutorialGameTest, TheTutorialBoostDurationComesBackWhenTheStepEndsMidWalk) {
    store->Set(Ondara::Storage::LocalData::TutorialIndex, 9);
    store->Set(Ondara::Storage::LocalData::GemRewardSitu, 1);
    Build();
    using Ondara::Boosts::BoostManager;
    ASSERT_TRUE(engine.RunUntil([] { return BoostManager::Instance != nullptr && BoostManager::Instance->Initialized; }, 10));
    auto& boost = BoostManager::Instance->GetBoostByName("Drill Coating");
    const float catalogue = boost.Duration;
    TutorialManager::Instance->tutorialBoostCooldown = 1234;
    ASSERT_TRUE(engine.RunUntil([] { return PanelOpen("boosts") && FingerShown(); }, 30));
    EXPECT_EQ(boost.Duration, 1234.0f);
    Engine::Destroy(TutorialManager::Instance->GetTutorialAt(9)->gameObject());
    engine.RunFor(0.5);
    EXPECT_EQ(boost.Duration, catalogue);
}

TEST_F(TutorialGameTest, TheLastStepWaitsHalfAMinuteAfterTheLoadAndForTheColonyValue) {
    store->Set(Ondara::Storage::LocalData::TutorialIndex, 10);
    Build();
    ASSERT_TRUE(engine.RunUntil([] { return Ondara::GalaxyPanelController::Instance != nullptr && !Ondara::GalaxyPanelController::Instance->PanelData.empty(); }, 10));
    auto& planet = Ondara::GalaxyPanelController::Instance->PanelData[0];
    Ondara::Tasks::Tutorial::Tutorial* last = TutorialManager::Instance->GetTutorialAt(10);
    ASSERT_NE(last, nullptr);
    struct Case {
        double at;        // game seconds since the load
        double required;  // the planet's colony value
        bool canRun;
    };
    planet.requiredColonyValue = 0;
    for (const Case& c : std::vector<Case>{{29.9, 0, false}, {30.1, 1e300, false}, {30.2, 0, true}}) {
        engine.RunFor(c.at - Engine::Time::timeSinceLevelLoad());
        planet.requiredColonyValue = c.required;
        EXPECT_EQ(last->CanExecute(), c.canRun) << "at " << c.at << " for " << c.required;
    }
    ASSERT_TRUE(engine.RunUntil([] { return TutorialManager::Instance->IsTutorialFinished(); }, 5));
}

}  // namespace
}  // namespace Testing
