#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"
#include "LiveOps/Rewards/UfoBank.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using Ondara::Storage::LocalData;

class UfoBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
    }

    Ondara::UfoBank* MakeCollector(double gathered, int level) {
        database->Set(LocalData::GatheredGem, std::to_string(gathered));
        database->Set(LocalData::BankLevel, level);
        return Engine::GameObject::Create("UfoBank")->AddComponent<Ondara::UfoBank>();
    }

    TestEngine engine;
    Ondara::Storage::LocalDatabase* database = nullptr;
};

TEST_F(UfoBankTest, TheCollectorTakesNothingInTheFirstSecond) {
    Ondara::UfoBank* collector = MakeCollector(10, 0);
    collector->SavedGemPlus(50);
    EXPECT_EQ(collector->gatheredGem, 10);
    engine.RunFor(1.05);
    collector->SavedGemPlus(50);
    EXPECT_EQ(collector->gatheredGem, 60);
    EXPECT_DOUBLE_EQ(database->GetDouble(LocalData::GatheredGem), 60);
}

TEST_F(UfoBankTest, TheCollectorFillsUpToItsCapacityTwiceAsFastWithPremium) {
    Ondara::UfoBank* collector = MakeCollector(90, 0);
    auto* premium = Engine::GameObject::Create("Premium")->AddComponent<Ondara::GalaxyClubSubscriptionManager>();
    engine.RunFor(1.05);
    premium->IsGalaxyClubSubscribed = true;
    collector->SavedGemPlus(3);
    EXPECT_EQ(collector->gatheredGem, 96);
    collector->SavedGemPlus(25);
    EXPECT_EQ(collector->gatheredGem, 100);
    // Over its capacity (a daily reward put more in) it takes nothing and keeps its content.
    collector->gatheredGem = 580;
    collector->SavedGemPlus(5);
    EXPECT_EQ(collector->gatheredGem, 580);
    EXPECT_DOUBLE_EQ(database->GetDouble(LocalData::GatheredGem), 580);
}

TEST_F(UfoBankTest, ASavedLevelBeyondTheListIsHeldToItsLastLevel) {
    Ondara::UfoBank* collector = MakeCollector(0, 12);
    EXPECT_EQ(collector->ufoBankLevel, static_cast<int>(collector->ufoBankList.size()) - 1);
}

}  // namespace
}  // namespace Testing
