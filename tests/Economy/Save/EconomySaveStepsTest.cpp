/*
 * Sets known values on the running economy managers, calls SetSceneToSave by hand and reads the
 * result back from the local database key by key. StartWithSaveCycle must come first in each test,
 * since it creates the save component and then builds the scene. Values that should be loaded
 * rather than set are put in the database before that call.
 */
#include "Economy/EconomyFixture.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "LiveOps/Rewards/UfoBank.h"

namespace Testing {
namespace {

// The periodic copy over the economy as the game scene builds it.
class EconomySaveStepsTest : public EconomyTest {
protected:
    void StartWithSaveCycle() {
        // The save component and its session check, stubbed to say yes, are in place before the
        // scene is built and started.
        save = Engine::GameObject::Create("SaveManagerScript")->AddComponent<Ondara::SaveManagerScript>();
        Ondara::SaveManagerScript::SetSessionCheck([] { return true; });
        BuildAndStart();
    }

    Ondara::SaveManagerScript* save = nullptr;
};

TEST_F(EconomySaveStepsTest, TheCopyWritesTheManagersValuesToTheirKeys) {
    StartWithSaveCycle();
    wallet->SetMoney(1234.5);
    wallet->SetGem(17);
    wallet->mineralAsKg = 88;
    Ondara::PrestigeManager::Instance->prestigeStable = 3;
    scene.stats->lifetimeEarnings = 5e20;
    scene.stats->meteorTakeDowns = 4;
    scene.story->mapIndex = 1;
    colonies->UpgradeTheColonyHouse(1, 2);
    // The fraction is there to show how the population becomes an int: 12.9 is expected back as
    // 12, so it is cut off and not rounded to 13.
    colonies->GetColony(0).colonyPopulation = 12.9;
    epic->tierList[1].tierSpec[0]->currentResearchNum = 6;
    Ondara::UfoBank::Instance->gatheredGem = 42.5;
    Ondara::UfoBank::Instance->ufoBankLevel = 2;
    save->SetSceneToSave();

    EXPECT_EQ(database->GetString(LocalData::Money), "1234.5");
    EXPECT_EQ(database->GetString(LocalData::Diamond), "17");
    EXPECT_EQ(database->GetString(LocalData::MineralKg), "88");
    EXPECT_EQ(database->GetString(LocalData::PrestigeStable), "3");
    EXPECT_FALSE(database->HasData(LocalData::PrestigeGathered)) << "a zero amount is left out";
    EXPECT_EQ(database->GetString(LocalData::LifetimeEarnings), "5E+20");
    EXPECT_EQ(database->GetInt(LocalData::MeteorTakedowns), 4);
    EXPECT_TRUE(database->HasData(LocalData::TimeTravelNum)) << "counts are written even when 0";
    EXPECT_EQ(database->GetInt(LocalData::Map), 1);
    EXPECT_EQ(database->GetInt(LocalData::Colony0Pop), 12);
    EXPECT_EQ(database->GetInt(LocalData::Colony1), 2);
    EXPECT_EQ(database->GetInt(epic->tierList[1].tierSpec[0]->StoredKey), 6);
    EXPECT_EQ(database->GetInt(LocalData::VehicleSize), fleet->createdVehicleSize);
    EXPECT_EQ(database->GetInt(fleet->vehicleStoredKeys[0]), fleet->carSpotList[0]->carLevel);
    EXPECT_EQ(database->GetString(LocalData::GatheredGem), "42.5");
    EXPECT_EQ(database->GetInt(LocalData::BankLevel), 2);
}

// "Buy with the exact balance, then quit" must not bring the old money back.
TEST_F(EconomySaveStepsTest, AWalletEmptiedByAPurchaseIsSavedAsZero) {
    // Stored before the start so that the wallet loads it; removing exactly 300 then leaves 0.
    // Unlike the gathered prestige above, a zero balance has to be written, or the stored 300
    // would survive.
    database->SetDouble(LocalData::Money, 300);
    StartWithSaveCycle();
    ASSERT_EQ(wallet->moneyNum, 300);
    ASSERT_TRUE(wallet->RemoveMoney(300));
    save->SetSceneToSave();
    EXPECT_EQ(database->GetString(LocalData::Money), "0");
    // Read from the engine's preferences as well, so the zero has reached the store beneath the
    // database.
    EXPECT_EQ(engine.preferences().GetString("money"), "0");
}

TEST_F(EconomySaveStepsTest, AnAbsentManagerIsSkippedAndTheRestIsWritten) {
    StartWithSaveCycle();
    colonies->UpgradeTheColonyHouse(1, 2);
    // The upgrade set house 1 to level 2. Zeroing the key makes a stray colony write visible,
    // because it would put the 2 back.
    database->Set(LocalData::Colony1, 0);
    Engine::Destroy(colonies->gameObject());
    engine.Step();  // destroys land at the end of the frame
    ASSERT_EQ(Ondara::GameColoniesManager::Instance, nullptr);
    wallet->SetMoney(77);
    save->SetSceneToSave();
    EXPECT_EQ(database->GetString(LocalData::Money), "77");
    EXPECT_EQ(database->GetInt(LocalData::Colony1), 0);
    EXPECT_FALSE(log.Contains(Engine::Log::Level::ERROR, "A part of the save failed"));
}

}  // namespace
}  // namespace Testing
