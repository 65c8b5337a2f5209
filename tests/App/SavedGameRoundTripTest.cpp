/*
 * Plays one game on a manual clock, turns its stored keys into JSON, loads that JSON into a second
 * game on a fresh data folder and compares the two. The games run one after the other in the same
 * process and are read through the same Instance pointers, so what the first one held must be
 * copied into a GameState and a string before the second is built. The order matters: seed the
 * store, play, shut down, read the state, export, and then restore from within the game scene.
 * Money is checked against its stored text, because it keeps growing while the restored game runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "App/GameApp.h"
#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/InvariantNumber.h"
#include "Engine/Time/Clock.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/DataParser.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "support/TempDir.h"

namespace Ondara::App {
namespace {

using Storage::LocalData;
using Storage::LocalDatabase;

// What a player would check after a restore.
struct GameState {
    double money = 0;
    double gems = 0;
    std::vector<std::pair<int, int>> colonies;  // level, population
    int vehicleSize = 0;
    std::vector<int> vehicles;
    // The tiers are flattened in list order, so tierList[0].tierSpec[1] ends up at research[1].
    std::vector<int> research;
    std::vector<int> epicResearch;

    // Reads through the managers' Instance pointers, so it describes whichever game they belong to
    // at the call. The managers must exist by then, as no pointer is checked.
    static GameState Read() {
        GameState state;
        state.money = AnimalCreator::Instance->moneyNum;
        state.gems = AnimalCreator::Instance->diamondNum;
        for (int slot = 0; slot < GameColoniesManager::SLOT_COUNT; ++slot) {
            const auto& colony = GameColoniesManager::Instance->GetColony(slot);
            // The cast cuts off any fraction, so populations are compared as whole numbers.
            state.colonies.emplace_back(colony.colonyLevel, static_cast<int>(colony.colonyPopulation));
        }
        state.vehicleSize = ShippingManager::Instance->createdVehicleSize;
        for (const auto& spot : ShippingManager::Instance->carSpotList) state.vehicles.push_back(spot->carLevel);
        for (const auto& tier : ResearchManager::Instance->tierList) {
            for (const auto& item : tier.tierSpec) state.research.push_back(item->currentResearchNum);
        }
        for (const auto& tier : EpicResearchManager::Instance->tierList) {
            for (const auto& item : tier.tierSpec) state.epicResearch.push_back(item->currentResearchNum);
        }
        return state;
    }
    bool operator==(const GameState&) const = default;
};

// Game time and the device clock pass together, 60 frames a second.
void Play(GameApp& app, Engine::ManualClockSource& clock, double seconds) {
    // The product is cut to a whole number of frames: 60 s gives 3600 steps, 120 s gives 7200.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        // The clock moves first, so that the step already sees the new time.
        clock.Advance(Engine::TimeSpan::FromSeconds(GameApp::FRAME_SECONDS));
        app.runtime().Step(GameApp::FRAME_SECONDS);
    }
}

TEST(SavedGameRoundTripTest, APlayedGameComesBackWholeFromItsJson) {
    // Both outlive the block below, which ends the first game and its folder.
    std::string json;
    GameState played;
    {
        // Declared before the app, so that it is destroyed after the app that was given its path.
        Testing::TempDir data;
        GameApp app({true, 0, data.path().string(), ""});
        Engine::ManualClockSource clock;
        app.runtime().SetClockSource(&clock);
        app.runtime().Step(GameApp::FRAME_SECONDS);
        LocalDatabase& store = *LocalDatabase::Instance;
        // Seeded through the running store, before the minute of play that has to end in the game
        // scene.
        store.Set(LocalData::Policy, 1);
        store.Set(LocalData::Colony0, 1);
        store.Set(LocalData::Colony0Pop, 10);
        Play(app, clock, 60);
        ASSERT_TRUE(SceneHelper::IsGameScene());

        // A few minutes of play: earnings, a gem reward, a colony, a vehicle, research.
        AnimalCreator& wallet = *AnimalCreator::Instance;
        wallet.AddGem(25);
        wallet.AddMoney(5000, true);
        GameColoniesManager::Instance->UpgradeTheColonyHouse(1, 2);
        ShippingManager::Instance->SpotUpgrader(1, 2);
        auto& basic = *ResearchManager::Instance->tierList[0].tierSpec[1];
        // Set in both places: GameState reads this field, while the JSON is made from the stored
        // keys.
        basic.currentResearchNum = 3;
        store.Set(basic.StoredKey, 3);  // as its purchase writes it
        // Only the field is set here, so the level reaches the JSON only if the game itself stores
        // it before the export.
        EpicResearchManager::Instance->tierList[0].tierSpec[0]->currentResearchNum = 1;
        Play(app, clock, 120);
        // More than the 5000 given above, so some income from play must have been added too.
        ASSERT_GT(wallet.moneyNum, 5000);

        clock.Advance(Engine::TimeSpan::FromSeconds(SaveManagerScript::SAVE_PERIOD_SECONDS));  // the quit save is due
        app.Shutdown();
        // Read after the shutdown and before the block ends, so that the state and the JSON below
        // describe the same final moment.
        played = GameState::Read();
        json = Storage::DataParser::StoredKeysToJson(store.RegisteredKeys());
    }
    Engine::Log::CloseFile();
    // Without these checks, two games that had both stayed at their starting values would compare
    // as equal.
    ASSERT_EQ(played.colonies[1].first, 2);
    ASSERT_EQ(played.vehicles[1], 2);
    ASSERT_EQ(played.research[1], 3);
    ASSERT_EQ(played.epicResearch[0], 1);

    // A new game takes the copy the way a cloud restore does: in the game scene,
    // where every key is registered, with saving off, then back to the loading scene.
    Testing::TempDir data;
    GameApp app({true, 0, data.path().string(), ""});
    auto runUntilGameScene = [&app] {
        // Gives up after 600 frames, and takes no step at all if the game scene and the wallet are
        // already there.
        for (int frame = 0; frame < 600 && !(SceneHelper::IsGameScene() && AnimalCreator::Instance != nullptr); ++frame) {
            app.runtime().Step(GameApp::FRAME_SECONDS);
        }
        ASSERT_NE(AnimalCreator::Instance, nullptr);
    };
    runUntilGameScene();
    LocalDatabase& store = *LocalDatabase::Instance;
    store.DisableSaving = true;
    Storage::DataParser::LoadJsonToStore(json);
    Engine::SceneManager::LoadScene(SceneHelper::LOADING_SCENE);
    store.DisableSaving = false;
    // This step has to come before the helper, which would return at once while the old game scene
    // and its wallet are still in place.
    app.runtime().Step(GameApp::FRAME_SECONDS);
    runUntilGameScene();
    // Money as stored (15 significant digits); the rest once the managers have
    // finished starting (research, vehicles and colonies within 1 s).
    EXPECT_EQ(store.GetString(LocalData::Money), Engine::Text::ToInvariantString(played.money));
    // The wallet may have earned something since the load, so the stored amount is only a lower
    // bound.
    EXPECT_GE(AnimalCreator::Instance->moneyNum, store.GetDouble(LocalData::Money));
    EXPECT_EQ(AnimalCreator::Instance->diamondNum, played.gems);
    // 90 frames are 1.5 s at 60 a second, which leaves a margin over the 1 s named above.
    for (int frame = 0; frame < 90; ++frame) app.runtime().Step(GameApp::FRAME_SECONDS);
    const GameState restored = GameState::Read();
    EXPECT_EQ(restored.colonies, played.colonies);
    EXPECT_EQ(restored.vehicleSize, played.vehicleSize);
    EXPECT_EQ(restored.vehicles, played.vehicles);
    EXPECT_EQ(restored.research, played.research);
    EXPECT_EQ(restored.epicResearch, played.epicResearch);
    app.Shutdown();
}

}  // namespace
}  // namespace Ondara::App
