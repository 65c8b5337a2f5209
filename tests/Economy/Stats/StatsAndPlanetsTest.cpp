/*
 * Checks the money formatter's style codes, the lifetime figures and their panel, the planet
 * catalogue, and the move to another planet. The formatter tests need just an engine and a log
 * capture, while the stats and planet tests build on the economy scene. Figures put in the
 * database before the scene is built are loaded as it is created; PassPlanetTest instead starts
 * the economy first and then adds the save and galaxy components that a pass acts on.
 */
#include <limits>
#include <set>

#include "Economy/EconomyFixture.h"
#include "Economy/EconomySceneData.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Stats/MoneyString.h"
#include "Foundation/Analytics/QuillonAnalytics.h"
#include "Economy/Widgets/UiWrite.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "Interface/Galaxy/GalaxyPanelController.h"
#include "World/Rocket/RocketAnimation.h"

namespace Testing {
namespace {

using Ondara::MoneyString;
using Ondara::UI::Helpers::NumberFormatType;

class MoneyStringTest : public ::testing::Test {
protected:
    TestEngine engine;
    LogCapture log;
};

TEST_F(MoneyStringTest, StyleCodesMapOntoTheFormattersLayouts) {
    // The codes do not follow the layout numbers: 4, 5 and 97 share TYPE_5, 6 gives TYPE_7, and 95
    // gives TYPE_4. Callers pass the plain numbers, so a changed row alters how their amounts
    // look.
    const std::vector<std::pair<int, NumberFormatType>> table = {
        {0, NumberFormatType::TYPE_0},  {1, NumberFormatType::TYPE_1},   {2, NumberFormatType::TYPE_2},
        {3, NumberFormatType::TYPE_3},  {4, NumberFormatType::TYPE_5},   {5, NumberFormatType::TYPE_5},
        {6, NumberFormatType::TYPE_7},  {7, NumberFormatType::TYPE_8},   {12, NumberFormatType::TYPE_12},
        {95, NumberFormatType::TYPE_4}, {96, NumberFormatType::TYPE_11}, {97, NumberFormatType::TYPE_5},
        {98, NumberFormatType::TYPE_9}, {99, NumberFormatType::TYPE_10}, {999, NumberFormatType::TYPE_6}};
    for (const auto& [code, layout] : table) EXPECT_EQ(MoneyString::LayoutOf(code), layout) << code;
    EXPECT_FALSE(log.Contains(Engine::Log::Level::ERROR, MoneyString::UNKNOWN_TYPE));
}

TEST_F(MoneyStringTest, UnknownCodesAreLoggedAndFormattedAsTheFirstLayout) {
    MoneyString& money = MoneyString::Instance();
    EXPECT_EQ(&money, &MoneyString::Instance());
    EXPECT_EQ(money.MoneyJustString(1234567, 95), "1,234,567");
    // Codes 4 and 97 share a layout, so their texts must be equal.
    EXPECT_EQ(money.MoneyJustString(4321.5, 4), money.MoneyJustString(4321.5, 97));
    // Code 8 has no layout of its own. It takes that of code 0 and logs the error, so an unknown
    // code still yields a text.
    EXPECT_EQ(money.MoneyJustString(987.25, 8), money.MoneyJustString(987.25, 0));
    EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR, MoneyString::UNKNOWN_TYPE));
}

class StatsTest : public EconomyTest {};

TEST_F(StatsTest, LifetimeFiguresLoadAtCreationSoEarlyCreditsCountOnTop) {
    database->Set(LocalData::LifetimeEarnings, std::string("1000"));
    database->Set(LocalData::LifeTimeGemEarnings, std::string("70"));
    database->Set(LocalData::MeteorTakedowns, 4);
    BuildScene();
    // Credited before any frame has run. The stored 1000 and 70 must already be loaded, giving
    // 1005 and 73; a later load would overwrite the early credits.
    wallet->AddMoney(5, false);
    wallet->AddGem(3);
    engine.RunFor(0.5);
    EXPECT_DOUBLE_EQ(scene.stats->lifetimeEarnings, 1005);
    EXPECT_DOUBLE_EQ(scene.stats->lifetimeGemEarnings, 73);
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::LifeTimeGemEarnings), 73);
    EXPECT_EQ(scene.stats->meteorTakeDowns, 4);
}

TEST_F(StatsTest, ATimeTravelWritesTheFourFigures) {
    BuildScene();
    scene.stats->lifetimeEarnings = 12.5;
    scene.stats->lifetimeGemEarnings = 3;
    // This raises the count in memory and writes nothing, as the next check shows. The time travel
    // below is what stores it, along with the other three figures.
    scene.stats->MeteorTakeDowns();
    EXPECT_FALSE(database->HasData(LocalData::MeteorTakedowns));
    scene.stats->TimeTravelsCount();
    EXPECT_EQ(database->GetInt(LocalData::TimeTravelNum), 1);
    EXPECT_EQ(database->GetInt(LocalData::MeteorTakedowns), 1);
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::LifetimeEarnings), 12.5);
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::LifeTimeGemEarnings), 3);
}

TEST_F(StatsTest, StoredCountersAtTheIntLimitStayThere) {
    // One more than this would be signed overflow, which is undefined in C++, so both counters
    // have to stop here in memory and in the database.
    constexpr int MAX = std::numeric_limits<int>::max();
    database->Set(LocalData::MeteorTakedowns, MAX);
    database->Set(LocalData::TimeTravelNum, MAX);
    BuildAndStart();
    scene.stats->MeteorTakeDowns();
    scene.stats->TimeTravelsCount();
    EXPECT_EQ(scene.stats->meteorTakeDowns, MAX);
    EXPECT_EQ(database->GetInt(LocalData::TimeTravelNum), MAX);
    EXPECT_EQ(database->GetInt(LocalData::MeteorTakedowns), MAX);
}

TEST_F(StatsTest, ThePanelsTextsChangeOnlyWhileItIsShown) {
    BuildAndStart();
    Ondara::StatsManager& stats = *scene.stats;
    stats.statsPanel = Engine::GameObject::Create("Stats Panel");
    // Hidden at first, so the frame below must leave the texts empty although timeTravelNum is
    // already 3. Once the panel is shown, the next frame fills them.
    stats.statsPanel->SetActive(false);
    stats.timeTravelsText = Ondara::UiWrite::CreateText("Travels", nullptr);
    stats.mineralValueText = Ondara::UiWrite::CreateText("Mineral", nullptr);
    stats.sciencePointBonusText = Ondara::UiWrite::CreateText("Science", nullptr);
    stats.timeTravelNum = 3;
    engine.Step();
    EXPECT_EQ(Ondara::UiWrite::GetText(stats.timeTravelsText), "");
    stats.statsPanel->SetActive(true);
    Ondara::PrestigeManager::Instance->prestigeStable = 2;
    research->aIncreaseMineralValueByRate = 3;
    engine.Step();
    EXPECT_EQ(Ondara::UiWrite::GetText(stats.timeTravelsText), "3");
    auto& money = MoneyString::Instance();
    // 2 a gram × 3 × (2 × 0.1 + 1)
    EXPECT_EQ(Ondara::UiWrite::GetText(stats.mineralValueText), money.Format(2 * 3 * 1.2, NumberFormatType::TYPE_1) + "/" + Ondara::LocalizationFacade::GetText("unit_kg"));
    // Each banked point is worth a tenth, so 2 × 0.1 = 0.2 is shown as 20 percent.
    EXPECT_EQ(Ondara::UiWrite::GetText(stats.sciencePointBonusText), Engine::Text::Concat({"+", money.Format(20, NumberFormatType::TYPE_1), "%"}));
}

// Needs no engine or scene, because the catalogue is plain data returned by a function.
TEST(PlanetCatalogueTest, NoMineralIsWorthExactlyOneAndNamesAreUniqueKeys) {
    const auto planets = Ondara::EconomySceneData::Planets();
    ASSERT_EQ(planets.size(), 20u);
    std::set<std::string> names;
    for (const auto& planet : planets) {
        EXPECT_NE(planet.mineralValue, 1) << planet.name;
        // insert reports false for a name already in the set, so a repeated name fails here and is
        // printed.
        EXPECT_TRUE(names.insert(planet.name).second) << planet.name;
        EXPECT_TRUE(planet.StoredKey.IsSaved);
    }
    // This is the 2 a gram that the stats panel test starts its calculation from.
    EXPECT_EQ(planets[0].mineralValue, 2);
}

class PassPlanetTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        BuildAndStart();
        save = Engine::GameObject::Create("SaveManagerScript")->AddComponent<Ondara::SaveManagerScript>();
        galaxy = Engine::GameObject::Create("Galaxy")->AddComponent<Ondara::GalaxyPanelController>();
        // One visible object is enough to show that a pass hides the galaxy view.
        galaxy->galaxyUI = {Engine::GameObject::Create("Galaxy UI")};
    }
    int PlanetPasses() const { return EventCount("level_up"); }

    Ondara::SaveManagerScript* save = nullptr;
    Ondara::GalaxyPanelController* galaxy = nullptr;
};

TEST_F(PassPlanetTest, APassStopsSavingReportsAndSendsTheRocketOff) {
    // The index counts from 0, so 1 is the second planet. This pass goes straight to the fade; the
    // rating panel belongs to index 2.
    scene.planets->PassPlanet(1);
    EXPECT_TRUE(save->IsPlanetChanging);
    EXPECT_FALSE(galaxy->galaxyUI[0]->activeSelf());
    EXPECT_EQ(PlanetPasses(), 1);
    EXPECT_EQ(database->GetInt(LocalData::SceneRocket), 1);
    EXPECT_EQ(Ondara::RocketAnimation::Instance->Situation, 1);
    EXPECT_TRUE(Ondara::RocketAnimation::Instance->sceneSmokePerm);
    EXPECT_EQ(scene.story->changeIndex, 1);
    EXPECT_TRUE(scene.story->fadeInPerm);
    EXPECT_FALSE(scene.story->waitingForRateUs);
    EXPECT_NE(Ondara::Analytics::QuillonAnalytics::Instance->GetEvent(Ondara::Analytics::LocalGameEventType::PASSED_PLANET),
              nullptr);
    // Temporary keys are refused from now on.
    wallet->AddMoney(10, true);
    // The credit asks to be saved, yet no key appears. Money written during the change would
    // otherwise carry the old planet's balance into the next one.
    EXPECT_FALSE(database->HasData(LocalData::Money));
}

TEST_F(PassPlanetTest, TheFirstTripToTheThirdPlanetWaitsForTheRatingPanel) {
    scene.planets->PassPlanet(2);
    EXPECT_TRUE(scene.story->waitingForRateUs);
    EXPECT_TRUE(panels.navigator->CheckSceneOpen("rateus"));
    EXPECT_EQ(EventCount("3rd_planet_passed"), 1);
    EXPECT_EQ(database->GetInt(LocalData::ThirdPlanetChangeLogged), 1);
    // The second pass finds the logged flag already stored as 1, and the event count stays at one.
    scene.planets->PassPlanet(2);
    EXPECT_EQ(EventCount("3rd_planet_passed"), 1);
}

TEST_F(PassPlanetTest, BankedSciencePointsSkipTheRatingPanel) {
    // A single banked point is enough: the same trip that opened the rating panel above no longer
    // waits for it.
    Ondara::PrestigeManager::Instance->prestigeStable = 1;
    scene.planets->PassPlanet(2);
    EXPECT_FALSE(scene.story->waitingForRateUs);
}

TEST_F(StatsTest, TheSavedPlanetIndexIsHeldToTheCatalogue) {
    database->Set(LocalData::Map, 57);
    BuildScene();
    // The catalogue has 20 planets, so 57 is held to the last index, 19. The current planet is
    // compared by address, which means it must be that catalogue entry itself and not a copy.
    EXPECT_EQ(scene.story->mapIndex, 19);
    EXPECT_EQ(Ondara::Planets::PlanetDataController::CurrentPlanet(), &scene.planets->planets[19]);
}

}  // namespace
}  // namespace Testing
