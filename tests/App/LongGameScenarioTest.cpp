/*
 * Plays whole games over several scene loads and restarts, and checks what is kept, what is reset
 * and what is paid. LongGame couples a GameApp to a manual clock, so that frames, cooldowns and
 * time away follow one time line. The fixture owns the data folder and the clock; a test that
 * builds several games in turn therefore continues one save, with clock jumps between them
 * standing for the time away. Most steps reach the managers through their Instance pointers, which
 * have to be read again after a scene load.
 */
#include <gtest/gtest.h>

#include "App/GameApp.h"
#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/FastForward/ReBootManager.h"
#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Economy/Silo/GameSiloManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/DateText.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "support/TempDir.h"

namespace Ondara::App {
namespace {

using Storage::LocalData;
using Storage::LocalDatabase;

// A game on its own data folder and device clock; game time and the clock pass together.
class LongGame {
public:
    // The clock is handed over before the first frame, so that frame already runs on it. The frame
    // creates the key store, and the policy is then marked as accepted before the game scene can
    // ask for it.
    LongGame(const Testing::TempDir& data, Engine::ManualClockSource& clock) : app({true, 0, data.path().string(), ""}), clock(clock) {
        app.runtime().SetClockSource(&clock);
        Step();
        LocalDatabase::Instance->Set(LocalData::Policy, 1);
    }

    // The clock moves first, so the frame sees the time at its own end.
    void Step() {
        clock.Advance(Engine::TimeSpan::FromSeconds(GameApp::FRAME_SECONDS));
        app.runtime().Step(GameApp::FRAME_SECONDS);
    }
    void Play(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Step();
    }
    // The loaded scene, told apart from an earlier load of the same scene
    // (whose managers a new load may reuse the memory of).
    static int SceneHandle() { return Engine::SceneManager::GetActiveScene().handle; }
    // Until a game scene other than the one loaded as `before` stands (at most a minute).
    void PlayUntilGameScene(int before = 0) {
        // 3600 frames are a minute at 60 a second. The condition is tested before each step, so a
        // scene that already stands costs no frame. Comparing handles matters after a reload,
        // because the old game scene would otherwise satisfy the wait at once.
        for (int frame = 0; frame < 3600; ++frame) {
            if (SceneHelper::IsGameScene() && StoryManager::Instance != nullptr && SceneHandle() != before) break;
            Step();
        }
        ASSERT_TRUE(SceneHelper::IsGameScene());
        ASSERT_NE(SceneHandle(), before);
        if (auto* tutorial = Tasks::Tutorial::TutorialManager::Instance) tutorial->disableTutorial = true;
    }
    void Quit() {
        clock.Advance(Engine::TimeSpan::FromSeconds(11));  // the quit save is due
        app.Shutdown();
    }

    // The app's runtime keeps a pointer to the clock, so the clock has to outlive the game; the
    // fixture owns it.
    GameApp app;
    Engine::ManualClockSource& clock;
};

// A colony that earns: one built slot with its astronauts.
void StartColony(LongGame& game) {
    // The keys are written after the first frame but before the game scene is built, so the colony
    // manager finds them when it loads.
    LocalDatabase& store = *LocalDatabase::Instance;
    store.Set(LocalData::Colony0, 1);
    store.Set(LocalData::Colony0Pop, 10);
    game.PlayUntilGameScene();
    game.Play(12);
}

class LongGameScenarioTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the log is closed while its folder still
    // exists.
    void TearDown() override { Engine::Log::CloseFile(); }
    Testing::TempDir data;
    Engine::ManualClockSource clock{Engine::DateTime(2026, 12, 18, 12, 0, 0, Engine::DateTimeKind::UTC)};
};

TEST_F(LongGameScenarioTest, APlanetPassKeepsTheLastingProgressAndStartsThePlanetAfresh) {
    LongGame game(data, clock);
    StartColony(game);
    AnimalCreator& wallet = *AnimalCreator::Instance;
    wallet.AddMoney(5e6, true);
    wallet.AddGem(40);
    wallet.SetGem(wallet.diamondNum + 5);  // changed since the last write
    GameColoniesManager::Instance->UpgradeTheColonyHouse(1, 2);
    ShippingManager::Instance->SpotUpgrader(1, 2);
    // The research level is set both in memory and in the store. A 0 after the planet change then
    // means that it was reset, not that it had never been saved.
    auto& basic = *ResearchManager::Instance->tierList[0].tierSpec[1];
    basic.currentResearchNum = 3;
    LocalDatabase::Instance->Set(basic.StoredKey, 3);
    auto& epic = *EpicResearchManager::Instance->tierList[0].tierSpec[0];
    epic.currentResearchNum = 1;
    LocalDatabase::Instance->Set(epic.StoredKey, 1);
    game.Play(11);
    // Read after the play time, so that it is the amount to expect unchanged on the next planet.
    const double gems = wallet.diamondNum;

    const int before = LongGame::SceneHandle();
    Planets::PlanetDataController::Instance->PassPlanet(1);
    // The references taken above belong to the old scene; from here on the managers are fetched
    // again.
    game.PlayUntilGameScene(before);
    game.Play(2);

    LocalDatabase& store = *LocalDatabase::Instance;
    EXPECT_EQ(StoryManager::Instance->mapIndex, 1);
    EXPECT_EQ(store.GetInt(LocalData::Map), 1);
    EXPECT_EQ(store.GetInt(LocalData::MaxMapNum), 1);
    EXPECT_EQ(AnimalCreator::Instance->diamondNum, gems);
    EXPECT_EQ(EpicResearchManager::Instance->tierList[0].tierSpec[0]->currentResearchNum, 1);
    // 5e6 was added before, so an amount below 1e6 shows that the money did not come along.
    EXPECT_LT(AnimalCreator::Instance->moneyNum, 1e6);
    EXPECT_EQ(GameColoniesManager::Instance->GetColony(1).colonyLevel, 0);
    EXPECT_EQ(ResearchManager::Instance->tierList[0].tierSpec[1]->currentResearchNum, 0);
    // Spot 1 had been raised to level 2, so a limit of 1 catches a level that was carried over.
    for (const auto& spot : ShippingManager::Instance->carSpotList) EXPECT_LE(spot->carLevel, 1);
    EXPECT_FALSE(store.HasData(LocalData::Colony1));
    // Saving runs again on the new planet.
    EXPECT_FALSE(SaveManagerScript::Instance->IsPlanetChanging);
    game.Quit();
}

TEST_F(LongGameScenarioTest, ATimeMachineTripBanksThePointsAndRaisesTheIncomeByTheirFactor) {
    LongGame game(data, clock);
    StartColony(game);
    LocalDatabase::Instance->Set(LocalData::Map, 0);
    // Only whole points are banked: 5.2 gathered become 5 stable, and the 0.2 is not carried on,
    // as the check below 0.01 shows.
    PrestigeManager::Instance->prestigeGathered = 5.2;
    const int before = LongGame::SceneHandle();
    PrestigeManager::Instance->PrestigeButton();
    game.Play(4);
    EXPECT_EQ(LongGame::SceneHandle(), before) << "the tunnel runs 5 s first";
    game.PlayUntilGameScene(before);
    game.Play(2);

    PrestigeManager& prestige = *PrestigeManager::Instance;
    EXPECT_EQ(prestige.prestigeStable, 5);
    EXPECT_LT(prestige.prestigeGathered, 0.01);
    EXPECT_EQ(StoryManager::Instance->mapIndex, 0);
    EXPECT_EQ(LocalDatabase::Instance->GetString(LocalData::PrestigeStable), "5");

    // The income loop reads the factor: 5 points × 0.1 + 1.
    AnimalCreator& wallet = *AnimalCreator::Instance;
    // Gives the new scene a built house with ten astronauts, because a ratio of two incomes needs
    // an income above zero.
    GameColoniesManager::Instance->UpgradeTheColonyHouse(0, 1);
    GameColoniesManager::Instance->GetColony(0).colonyPopulation = 10;
    game.Play(1);
    wallet.SetupMoneyPerSecond();
    const double withPoints = wallet.baseMoneyPerSec;
    // With no points the factor is 0 × 0.1 + 1 = 1, so dividing the two incomes leaves 1.5 / 1.
    prestige.prestigeStable = 0;
    wallet.SetupMoneyPerSecond();
    ASSERT_GT(wallet.baseMoneyPerSec, 0);
    EXPECT_NEAR(withPoints / wallet.baseMoneyPerSec, 1.5, 1e-9);
    prestige.prestigeStable = 5;
    game.Quit();
}

TEST_F(LongGameScenarioTest, TwoHoursAwayPayTheCappedAmountOnceAndABackwardClockPaysNothing) {
    double stored = 0;
    {
        LongGame game(data, clock);
        StartColony(game);
        // Fast forward cools down for 20 hours more, as the last claim left it.
        LocalDatabase::Instance->Set(LocalData::RebootSitu, 0);
        LocalDatabase::Instance->Set(LocalData::RebootTime, Engine::Text::FormatBinaryDate(clock.UtcNow().AddHours(20)));
        game.Quit();
        // Read after the quit save, so this is the income that the next start will pay from.
        stored = LocalDatabase::Instance->GetDouble(LocalData::MoneyPerSecond);
        ASSERT_GT(stored, 0.1);
    }
    // Two hours are 7200 s, well over the 1800 s that are paid.
    clock.Advance(Engine::TimeSpan::FromHours(2));
    {
        LongGame game(data, clock);
        game.PlayUntilGameScene();
        game.Play(1);
        GameSiloManager& silo = *GameSiloManager::Instance;
        // One panel holds 1800 s of the income of the snapshot.
        EXPECT_EQ(silo.totalSec, 1800);
        EXPECT_DOUBLE_EQ(silo.gatheredMoney, 1800 * stored);
        ASSERT_TRUE(GameSceneManager::Instance->CheckSceneOpen("welcome back"));
        const double money = AnimalCreator::Instance->moneyNum;
        silo.CreateSavedAstronautAndAddSavedMoney(1);
        // The second call must add nothing; the upper bound below would catch another 1800 s of
        // income.
        silo.CreateSavedAstronautAndAddSavedMoney(1);
        game.Play(3);
        const double paid = AnimalCreator::Instance->moneyNum - money;
        EXPECT_GE(paid, 1800 * stored);
        // Allows for what the colony earns during the 3 s of play, with one second and one coin to
        // spare.
        EXPECT_LT(paid, 1800 * stored + 4 * AnimalCreator::Instance->moneyPerSec + 1);
        EXPECT_FALSE(GameSceneManager::Instance->CheckSceneOpen("welcome back"));
        game.Quit();
    }
    {
        // The clock has not moved since the last quit, so there is no absence to pay for and no
        // panel to open.
        LongGame game(data, clock);
        game.PlayUntilGameScene();
        game.Play(1);
        EXPECT_EQ(GameSiloManager::Instance->gatheredMoney, 0);
        EXPECT_FALSE(GameSceneManager::Instance->CheckSceneOpen("welcome back"));
        game.Quit();
    }
    // Puts the clock about four hours before the time at which the first game quit, so the time
    // since the last save is negative.
    clock.Advance(Engine::TimeSpan::FromHours(-6));
    {
        LongGame game(data, clock);
        game.PlayUntilGameScene();
        game.Play(1);
        EXPECT_EQ(GameSiloManager::Instance->gatheredMoney, 0);
        EXPECT_GE(AnimalCreator::Instance->moneyNum, 0);
        EXPECT_FALSE(GameSceneManager::Instance->CheckSceneOpen("welcome back"));
        // The cooldown end was set 20 hours ahead of the first game, so with the clock turned back
        // it is still to come.
        EXPECT_EQ(ReBootManager::Instance->rebootSitu, ReBootManager::COOLING_DOWN);
        game.Quit();
    }
}

}  // namespace
}  // namespace Ondara::App
