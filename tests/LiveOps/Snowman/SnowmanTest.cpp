/*
 * Plays the snowman event in the headless game scene: each watched ad raises a stored stage, the
 * stage decides which parts of the snowman show, and the fourth one brings a chest of gems. Build
 * registers the scene, opens Christmas and waits until the snowman is placed, so each test calls
 * it first. Reload loads the scene again over the same local database, which is how the tests tell
 * stored progress from what lives only in the manager. The manager is replaced on each load, so
 * helpers fetch it through its Instance each time.
 */
#include <gtest/gtest.h>

#include <string>

#include "App/GameScene.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Scene/SceneManager.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Snowman/SnowmanManager.h"
#include "LiveOps/Snowman/SnowmanPictures.h"
#include "Sdl/GameSceneSetup.h"
#include "support/EventDates.h"
#include "support/TestEngine.h"
#include "World/Effects/ResourceGatherEffect.h"
#include "World/Taps/BuildingClicker.h"

namespace Testing {
namespace {

using Ondara::SnowmanManager;
namespace Pictures = Ondara::Snowman::SnowmanPictures;

// The game scene headless at Christmas, the snowman placed in the colony.
class SnowmanTest : public ::testing::Test {
protected:
    void Build() {
        // LoadScene finds the scene by this registration, so Reload depends on it.
        Engine::SceneManager::RegisterScene(Ondara::SceneHelper::GAME_SCENE, "GameScene", Ondara::App::BuildGameScene);
        ASSERT_TRUE(BuildGameSceneWithTexts(engine));
        OpenEvent("Christmas");
        ASSERT_TRUE(engine.RunUntil([] { return static_cast<bool>(Snowman().snowman); }, 15));
    }
    void Reload() {
        // The old pointer is kept for comparison only and must not be dereferenced after the load.
        // A different Instance is the sign that the new scene has taken over.
        const SnowmanManager* before = SnowmanManager::Instance;
        Engine::SceneManager::LoadScene(Ondara::SceneHelper::GAME_SCENE);
        ASSERT_TRUE(engine.RunUntil([before] { return SnowmanManager::Instance != before; }, 1));
        OpenEvent("Christmas");
        ASSERT_TRUE(engine.RunUntil([] { return static_cast<bool>(Snowman().snowman); }, 15));
    }
    // Looked up at each call, because a reference kept across a reload would point to the old
    // scene's manager.
    static SnowmanManager& Snowman() { return *SnowmanManager::Instance; }
    static Ondara::Storage::LocalDatabase& Store() { return *Ondara::Storage::LocalDatabase::Instance; }
    // One watched ad (the premium privileges: no video) and the camera's move.
    void WatchAd() {
        Ondara::RewardedAdManager::Instance->RemoveAds = true;
        Snowman().SnowmanRewardADTrigger();
        engine.RunFor(2);
    }
    static std::vector<bool> PartsShown() {
        std::vector<bool> shown;
        Engine::Transform* levels = Snowman().snowmanLevelParent->transform();
        // The parent's children are the parts in building order, so position i in the result is
        // stage i + 1.
        for (int i = 0; i < levels->childCount(); ++i) shown.push_back(levels->GetChild(i)->gameObject()->activeSelf());
        return shown;
    }
    static bool BeforeLookShown() {
        Engine::Transform* placed = Snowman().snowman->transform();
        // The look before building is the last child of the placed snowman, so a child added after
        // it would be read in its place.
        return placed->GetChild(placed->childCount() - 1)->gameObject()->activeSelf();
    }

    TestEngine engine;
};

TEST_F(SnowmanTest, AStoredStageShowsItsPartsAndTheRowsBuiltNextAndLocked) {
    Build();
    EXPECT_EQ(PartsShown(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(BeforeLookShown()) << "a fresh install shows the heap of snow";
    // The stage is written straight to the database and takes effect through the reload, when the
    // new manager reads it. Stage 2 shows the first two of the four parts.
    Store().Set(*Snowman().StageKey(), 2);
    Reload();
    EXPECT_EQ(PartsShown(), (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(BeforeLookShown());
    Ondara::GameSceneManager::Instance->OpenScene(Ondara::GameSceneManager::Instance->GetScene(SnowmanManager::PANEL_NAME), true);
    engine.RunFor(0.5);
    // At stage 2, rows 0 and 1 are built, row 2 is next and row 3 is locked. Only the next row is
    // highlighted, and the icon's second argument is true for built rows.
    const std::vector<std::string> backgrounds = {Pictures::ROW_BUILT, Pictures::ROW_BUILT, Pictures::ROW_NEXT, Pictures::ROW_LOCKED};
    for (std::size_t i = 0; i < Snowman().stagesList.size(); ++i) {
        const auto& row = Snowman().stagesList[i];
        EXPECT_EQ(row.stageBackground->sprite, backgrounds[i]) << i;
        EXPECT_EQ(row.stageHighlightedBackground->gameObject()->activeSelf(), i == 2) << i;
        EXPECT_EQ(row.stageIcon->sprite, Pictures::StageIcon(static_cast<int>(i), i < 2)) << i;
    }
    EXPECT_EQ(Snowman().step3TitleText->text, "Step 3");
}

TEST_F(SnowmanTest, FourAdsBuildTheSnowmanAndItsChestPaysOnceEvenAfterARestart) {
    Build();
    // Set on this manager alone. The reload below brings a new one with its own amount, which is
    // why the chest shows 120 here and later pays 100.
    Snowman().step4GemAmount = 120;
    for (int ad = 0; ad < 3; ++ad) WatchAd();
    EXPECT_EQ(Store().GetInt(*Snowman().StageKey()), 3);
    EXPECT_FALSE(Snowman().chestClaimPanel->activeSelf());
    WatchAd();
    ASSERT_TRUE(engine.RunUntil([] { return Snowman().chestClaimPanel->activeSelf(); }, 5)) << "once the particles have stopped";
    EXPECT_EQ(PartsShown(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(Snowman().chestGemAmountText->text, "120");

    // The scene goes before the claim: the chest is offered again.
    Reload();
    ASSERT_TRUE(Snowman().chestClaimPanel->activeSelf());
    const double gems = Ondara::AnimalCreator::Instance->diamondNum;
    Snowman().GiveGemReward();
    // The gems are added over time, so this waits for them. The check after it also catches a
    // payment that is too large.
    engine.RunUntil([gems] { return Ondara::AnimalCreator::Instance->diamondNum >= gems + 100; }, 10);
    EXPECT_NEAR(Ondara::AnimalCreator::Instance->diamondNum, gems + 100, 0.5) << "the amount as the remote value stands now";
    // The claim has to be stored as well as the stage, or the reload would offer the chest a
    // second time.
    Reload();
    EXPECT_FALSE(Snowman().chestClaimPanel->activeSelf()) << "claimed for good";
    EXPECT_FALSE(Snowman().IsSnowmanClickable());
    WatchAd();
    EXPECT_EQ(Store().GetInt(*Snowman().StageKey()), 4) << "a further ad builds nothing";
}

TEST_F(SnowmanTest, TwoQuickTapsOnTheFinishedSnowmanShowOneMessage) {
    Build();
    for (int ad = 0; ad < 4; ++ad) WatchAd();
    ASSERT_TRUE(engine.RunUntil([] { return Snowman().chestClaimPanel->activeSelf(); }, 5));
    Snowman().GiveGemReward();
    // The message is the third child of the placed snowman, so this index depends on the order of
    // its children.
    Engine::GameObject* message = Snowman().snowman->transform()->GetChild(2)->gameObject();
    const auto tap = [] { Ondara::BuildingClicker::Instance->SceneDecider("snowman", "snowman"); };
    tap();
    engine.RunFor(0.3);
    EXPECT_TRUE(message->activeSelf());
    // This tap comes 0.3 seconds into the message. The 1.5 seconds that follow are enough for the
    // first message to end.
    tap();
    engine.RunFor(1.5);
    EXPECT_FALSE(message->activeSelf()) << "the second tap, while the message showed, started none of its own";
    EXPECT_FALSE(Snowman().finishHim);
    tap();
    engine.RunFor(0.3);
    EXPECT_TRUE(message->activeSelf()) << "a later tap shows it again";
}

TEST_F(SnowmanTest, NextChristmasStartsANewSnowman) {
    Build();
    WatchAd();
    // Copied as text, since the manager that gives the key is gone after the scene change.
    const std::string thisYear = Snowman().StageKey()->Key;
    // The key carries the year in which the event started, one day before the test's start. On the
    // first of January those two years differ, hence the step back.
    EXPECT_EQ(thisYear, "Christmas_" + std::to_string(TestEngine::StartUtc().AddDays(-1).Year()) + "_snowman_stage");
    // The same install a year on: the event's start year is in the key.
    engine.clock().SetUtcNow(TestEngine::StartUtc().AddDays(365));
    // The dates of the new season, as the remote configuration gives them.
    OpenEvent("Christmas", 364, 375);
    // The steps of Reload are written out because Reload would open Christmas with its default
    // dates and undo the new season. Days 364 to 375 put the start one day before the clock's new
    // date.
    const SnowmanManager* before = SnowmanManager::Instance;
    Engine::SceneManager::LoadScene(Ondara::SceneHelper::GAME_SCENE);
    ASSERT_TRUE(engine.RunUntil([before] { return SnowmanManager::Instance != before; }, 1));
    ASSERT_TRUE(engine.RunUntil([] { return static_cast<bool>(SnowmanManager::Instance->snowman); }, 15));
    EXPECT_NE(Snowman().StageKey()->Key, thisYear);
    EXPECT_EQ(Snowman().snowmanStageNum, 0);
}

}  // namespace
}  // namespace Testing
