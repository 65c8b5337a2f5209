/*
 * Runs a started game scene through planet changes and checks what the story manager does to the
 * map index, the stored values, the game clock, the planet's colours and the badges on the rail.
 * Where a timer is involved, a test sets a field, a stored value or a seam, lets engine time pass
 * and then reads the result, since the manager works frame by frame. The scene has already run for
 * a moment when a test begins, so times measured in a test start later than the scene's own.
 */
#include <functional>

#include "Economy/EconomyFixture.h"
#include "Economy/Planets/StorySeams.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIFactory.h"
#include "Engine/World/MeshRenderer.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Storage/SaveManagerScript.h"

namespace Testing {
namespace {

using Ondara::StoryManager;
namespace StorySeams = Ondara::StorySeams;

// A negative index keeps its remainder and is then moved into range: -41 leaves -1 after whole
// passes of 20, and adding 20 gives 19. A count of 0 must answer 0, since a remainder by zero is
// undefined.
TEST(PlanetIndexTest, APassWrapsAroundTheCatalogueAndNeverGoesNegative) {
    const struct {
        int index, count, expected;
    } table[] = {{20, 20, 0}, {21, 20, 1}, {-1, 20, 19}, {-41, 20, 19}, {5, 0, 0}};
    for (const auto& row : table) EXPECT_EQ(StoryManager::WrapPlanetIndex(row.index, row.count), row.expected) << row.index;
}

class PlanetSwitchTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        BuildAndStart();
        // Can be read only after BuildAndStart. The pointer does not own the manager, so a test
        // that destroys the manager must not use it again.
        story = scene.story;
    }
    StoryManager* story = nullptr;
};

TEST_F(PlanetSwitchTest, APromoPassSkipsAPlanetStopsSavingAndNeverWaitsForTheRatingPanel) {
    // From planet 0 the pass lands on 2, leaving out planet 1. The time scale must still be 1 at
    // that point, whereas the ordinary first pass to the same planet stops the clock.
    story->PromoPass();
    EXPECT_TRUE(Ondara::SaveManagerScript::Instance->IsPlanetChanging);
    engine.RunFor(1.05);
    ASSERT_TRUE(story->fadeInPerm);
    ASSERT_TRUE(engine.RunUntil([&] { return story->mapChanging; }, 5));
    EXPECT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_EQ(story->mapIndex, 2);
    EXPECT_EQ(database->GetInt(LocalData::Map), 2);
    EXPECT_EQ(database->GetInt(LocalData::SceneRocket), 1);
}

TEST_F(PlanetSwitchTest, TheFirstPassToTheThirdPlanetStandsStillUnderTheCoverUntilTheRatingIsAnswered) {
    scene.planets->PassPlanet(2);
    engine.RunFor(5);
    EXPECT_FALSE(story->mapChanging);
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    EXPECT_GE(story->alpha, 1);
    story->ChangeTheMap(true);  // a next-level button of the rating panel
    EXPECT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_EQ(story->mapIndex, 2);
}

TEST_F(PlanetSwitchTest, TheTransitionBadgeRepeatsByPlanetAndNeverShowsOnTheLast) {
    scene.planets->planets[1].requiredColonyValue = -1;  // reached at once
    engine.Step();
    EXPECT_TRUE(RailItem("transitionwarning"));
    EXPECT_NEAR(story->transitionWarningTimer, StoryManager::SHORT_TRANSITION_SECONDS, 0.1);
    Ondara::PrestigeManager::Instance->prestigeStable = 1;
    // Zero makes the badge due in the next frame, so the new interval shows without a wait. With
    // one banked prestige point it is the long one.
    story->transitionWarningTimer = 0;
    engine.Step();
    EXPECT_NEAR(story->transitionWarningTimer, StoryManager::LONG_TRANSITION_SECONDS, 0.1);

    // Lowers the badge raised above, or the last check would still find it on the rail.
    Ondara::ManagerCalls::Notify("transitionwarning", false);
    story->mapIndex = static_cast<int>(scene.planets->planets.size()) - 1;
    story->transitionWarningTimer = 0;
    engine.StepFrames(3);
    EXPECT_FALSE(RailItem("transitionwarning"));
}

TEST_F(PlanetSwitchTest, HighlightingTwiceAndUnhighlightingOnceRestoresTheFirstLayers) {
    Engine::GameObject* card = Engine::GameObject::Create("Card");
    card->SetLayer(5);
    Engine::GameObject* child = Engine::GameObject::Create("Child", card->transform());
    child->SetLayer(3);
    story->HighlightObject(card);
    // The second call finds both objects on the highlight layer already. If it stored that as
    // their first layer, the single unhighlight below would leave them there.
    story->HighlightObject(card);
    EXPECT_EQ(child->layer(), story->tutorialHighlightLayer);
    story->UnhighlightObject(card);
    EXPECT_EQ(card->layer(), 5);
    EXPECT_EQ(child->layer(), 3);
}

TEST_F(PlanetSwitchTest, MaxMapNumRisesButNeverFalls) {
    // The store says 4 while the map is at 0, so a starting manager must keep the larger number.
    database->Set(LocalData::MaxMapNum, 4);
    EXPECT_EQ(story->mapIndex, 0);
    Engine::Destroy(story->gameObject());
    engine.Step();
    Engine::GameObject::Create("StoryManager")->AddComponent<StoryManager>();
    engine.Step();
    EXPECT_EQ(database->GetInt(LocalData::MaxMapNum), 4);
    database->Set(LocalData::Map, 6);
    // The story pointer refers to the manager destroyed above, so the second restart goes through
    // Instance.
    Engine::Destroy(StoryManager::Instance->gameObject());
    engine.Step();
    Engine::GameObject::Create("StoryManager")->AddComponent<StoryManager>();
    engine.Step();
    EXPECT_EQ(database->GetInt(LocalData::MaxMapNum), 6);
}

// Up to 30 + 9 s for the first wait, then 30 s more: the badge comes within 70 s
// exactly when the boosts are ready and the double earning's minutes within
// their hour are below 5.
TEST_F(PlanetSwitchTest, TheDoubleEarningBadgeComesWhenItsMinutesRunLow) {
    const struct {
        bool ready;
        double remaining;
        bool badge;
    } table[] = {
        {true, 0, true},              // not running
        {true, 3 * 60 + 59, true},    // 3 min 59 s left
        {true, 5 * 60, false},        // 5 min left
        {true, 30 * 60, false},
        {true, 2 * 3600 + 4 * 60, true},  // the hours do not count
        {false, 0, false},            // no boost manager yet
    };
    // Captured by reference, so that the seams, set once, answer with the figures of the row being
    // run.
    double remaining = 0;
    bool ready = false;
    StorySeams::Get().boostsReady = [&ready] { return ready; };
    StorySeams::Get().remainingBoostSeconds = [&remaining](const std::string& name) {
        return name == "Double Earning" ? remaining : -1;
    };
    for (const auto& row : table) {
        // Clears what the row before left on the rail. In the row with 2 h 4 min, 7440 s are 124
        // minutes, and 124 modulo 60 leaves 4, which is below 5.
        Ondara::ManagerCalls::Notify("doubleearningwarning", false);
        ready = row.ready;
        remaining = row.remaining;
        engine.RunFor(70);
        EXPECT_EQ(RailItem("doubleearningwarning"), row.badge) << row.remaining << " " << row.ready;
    }
}

TEST_F(PlanetSwitchTest, TheDoubleEarningBadgeWaitsWhileTheBoostsPanelIsOpen) {
    StorySeams::Get().boostsReady = [] { return true; };
    panels.navigator->SceneOpener("boosts", 0, true);
    engine.RunFor(120);
    EXPECT_FALSE(RailItem("doubleearningwarning"));
    panels.navigator->SceneOpener("boosts", Ondara::GameSceneManager::CLOSE_INDEX, true);
    // One 30 s wait and a second to spare: after the panel closes, the long first wait does not
    // start over.
    engine.RunFor(31);
    EXPECT_TRUE(RailItem("doubleearningwarning"));
}

TEST_F(PlanetSwitchTest, TheDailyRewardBadgeIsAskedForOnceFiveSecondsIntoTheScene) {
    int asked = 0;
    StorySeams::Get().dailyRewardWarningOpen = [&asked] { ++asked; };
    // Start-up has used 1.1 s already, so 3.8 s more make 4.9, and the 0.2 s after that reach 5.1,
    // just past the mark.
    engine.RunFor(3.8);  // 4.9 s since the scene started
    EXPECT_EQ(asked, 0);
    engine.RunFor(0.2);
    EXPECT_EQ(asked, 1);
    engine.RunFor(30);
    EXPECT_EQ(asked, 1);
}

TEST_F(PlanetSwitchTest, TheRailMovesDownWhileATaskCardShows) {
    auto* rail = Engine::UIFactory::MakeBox("Rail", Engine::UIFactory::MakeCanvas("Hud", 0), -470, 120, 90, 600);
    auto* card = Engine::GameObject::Create("TasksCard");
    story->notifUIGO = rail->gameObject();
    story->tasksItem = card;
    card->SetActive(false);
    engine.Step();
    EXPECT_EQ(rail->anchoredPosition().y, 120);
    card->SetActive(true);
    engine.Step();
    EXPECT_EQ(rail->anchoredPosition().y, 120 - StoryManager::RAIL_DROP);
    card->SetActive(false);
    engine.Step();
    // Exactly 120 again: the drop is measured from the resting height and does not add up over
    // several cards.
    EXPECT_EQ(rail->anchoredPosition().y, 120);
}

// The planet shows in the colony: its road colour on the garage's drive, its
// mineral on the crane's load and the cart; a switch dresses them anew.
TEST_F(PlanetSwitchTest, ThePlanetsRoadColourAndMineralDressTheGarageTheCraneAndTheCart) {
    const auto& planets = scene.planets->planets;
    ASSERT_NE(story->garageObj.Get(), nullptr);
    ASSERT_EQ(story->craneGems.size(), 2u);
    const auto material = [](Engine::GameObject* object) {
        auto* renderer = object != nullptr ? object->GetComponent<Engine::MeshRenderer>() : nullptr;
        return renderer != nullptr ? renderer->material : nullptr;
    };
    Engine::Transform* drive = story->garageObj->transform()->Find("Drive");
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(material(drive->gameObject())->color, planets[0].roadColor.ToColor32());
    for (const auto& gem : story->craneGems) EXPECT_EQ(material(gem.Get()), planets[0].mineralMaterial);
    Engine::GameObject* cart = nullptr;
    // A lambda held by auto cannot call itself, hence std::function. The walk covers the whole
    // tree, so among several matches the last one counts.
    const std::function<void(Engine::Transform*)> find = [&](Engine::Transform* at) {
        if (at->gameObject()->name() == "cartminerals") cart = at->gameObject();
        for (Engine::Transform* child : at->GetChildren()) find(child);
    };
    ASSERT_NE(planets[0].mapObject.Get(), nullptr) << "the colony is the planet's map";
    find(planets[0].mapObject->transform());
    EXPECT_EQ(material(cart), planets[0].mineralMaterial);
    // Guards the checks below: with equal colours on planets 0 and 3 they would pass even if the
    // switch changed nothing.
    EXPECT_NE(planets[0].roadColor.ToColor32(), planets[3].roadColor.ToColor32());

    story->SetTheMap(3);
    EXPECT_EQ(material(drive->gameObject())->color, planets[3].roadColor.ToColor32());
    for (const auto& gem : story->craneGems) EXPECT_EQ(material(gem.Get()), planets[3].mineralMaterial);
}

}  // namespace
}  // namespace Testing
