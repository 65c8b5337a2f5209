/*
 * Tests the galaxy map from its row arithmetic up to its cells, cameras, shared planet models,
 * card and top bar. Two table tests call static index functions without a scene; the others use
 * the map that the fixture's HUD builds and mostly begin with OpenMap, which also runs 0.2 s so
 * that the list has cells to inspect. Rows run against planet order: with 20 planets, row r shows
 * planet 19 - r. A test that needs another current planet sets both the stored Map value and the
 * StoryManager's mapIndex before it opens the map.
 */
#include "Economy/Planets/StoryManager.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/ScrollRect.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Galaxy/GalaxyFixture.h"
#include "Interface/Galaxy/HiderMaskHeightSetter.h"
#include "Interface/Galaxy/TopBarDisplay.h"
#include "Interface/Hud/MainUIController.h"

namespace Testing {
namespace {

using Ondara::GalaxyPanelController;

TEST(GalaxyJumpsTest, TheStartAndOpenJumpsLandOnTheirRowsInsideTheList) {
    // The open column fits planets - 2 - mapIndex, held at 0 or above: 20 - 2 - 5 = 13, while 20 -
    // 2 - 19 = -1 becomes 0. The start column is row 17, or the last row of a shorter list: 5
    // planets give 4. An empty list has to give 0 in both columns, not a negative row.
    const struct {
        int planets, mapIndex, start, open;
    } table[] = {
        {20, 0, 17, 18},  // the second planet's cell at the top
        {20, 5, 17, 13},  {20, 18, 17, 0}, {20, 19, 17, 0},  // the last planet: clamped to the top row
        {5, 0, 4, 3},     {1, 0, 0, 0},    {0, 0, 0, 0},
    };
    for (const auto& row : table) {
        EXPECT_EQ(GalaxyPanelController::StartJumpIndex(row.planets), row.start) << row.planets;
        EXPECT_EQ(GalaxyPanelController::CurrentPlanetJumpIndex(row.planets, row.mapIndex), row.open)
            << row.planets << " planets at " << row.mapIndex;
    }
}

TEST(GalaxyMaskTest, TheVeilStandsAtTheTableHeightOfThePlanetAfterTheFarthestReached) {
    // The expected index is the larger of the two inputs plus one, capped at 19. For 2 and 7 that
    // is 8, and for 0 and 25 it would be 26 and becomes 19, which keeps the lookup in planetYPos
    // within the table.
    const struct {
        int mapIndex, maxMapNum, index, height;
    } table[] = {
        {0, 0, 1, 1000},    {3, 1, 4, 3300},   {2, 7, 8, 6000},  {12, 12, 13, 9500},
        {18, 0, 19, 14000}, {19, 0, 19, 14000},  // the last planet keeps the table's last height
        {0, 19, 19, 14000}, {0, 25, 19, 14000},
    };
    // Built without a game object, since the test reads just its default height table.
    Ondara::HiderMaskHeightSetter setter;
    for (const auto& row : table) {
        const int index = Ondara::HiderMaskHeightSetter::MaskIndex(row.mapIndex, row.maxMapNum);
        EXPECT_EQ(index, row.index) << row.mapIndex << ", " << row.maxMapNum;
        EXPECT_EQ(setter.planetYPos[index], row.height);
    }
}

TEST_F(GalaxyMapTest, RowsRunFromTheLastPlanetDownToTheFirstInAlternatingCells) {
    ASSERT_EQ(Planets(), 20);
    OpenMap();
    ASSERT_TRUE(map->IsGalaxyPanelOpen());
    const std::vector<Engine::RecycledCellView*> shown = map->scroller->ActiveCellViews();
    // Two neighbouring rows are the least that shows both the left and the right cell kind.
    ASSERT_GE(shown.size(), 2u);
    for (Engine::RecycledCellView* view : shown) {
        auto* cell = dynamic_cast<Ondara::GalaxyPanelView*>(view);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->planetIndex, 19 - cell->dataIndex);
        EXPECT_EQ(cell->gameObject()->name(), Engine::Text::Concat({"Planet Cell", std::to_string(cell->planetIndex)}));
        // The side follows the planet's number and not the row's: row 0 holds planet 19, which is
        // odd, so the top cell is a left one.
        EXPECT_EQ(cell->cellIdentifier, cell->planetIndex % 2 == 0 ? "RightPlanetCell" : "LeftPlanetCell");
        EXPECT_EQ(cell->data.planetIndex, cell->planetIndex);
    }
    // On the first planet the map opens with the second planet's row at the top.
    EXPECT_FLOAT_EQ(map->scroller->scrollPosition(), map->scroller->GetScrollPositionForDataIndex(18));
    ASSERT_NE(Cell(0), nullptr);
    ASSERT_NE(Cell(1), nullptr);
}

TEST_F(GalaxyMapTest, OpeningSwapsTheCamerasAndLightsAndClosingGivesThemBack) {
    OpenMap();
    EXPECT_TRUE(map->galaxyCamera->activeSelf());
    EXPECT_FALSE(map->mainCamera->activeSelf());
    EXPECT_TRUE(map->galaxyLight->activeSelf());
    EXPECT_FALSE(map->mainLight->activeSelf());
    for (const auto& object : map->galaxyUI) EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(map->scroller->scrollRect()->vertical);
    // OpenMap ran 0.2 s, so the fade has begun but need not be finished; the test asks just for
    // less than opaque.
    EXPECT_LT(map->hiderImage->color.a, 1) << "the hider fades out";
    EXPECT_EQ(Played("sceneforward1"), 1);

    map->CloseGalaxyPanel();
    // No frame has run since the close, so the hider must jump back to opaque and the cameras,
    // lights and panels must swap within the call itself. The 0.8 s further down then let the fade
    // finish.
    EXPECT_FLOAT_EQ(map->hiderImage->color.a, 1) << "and fades again from opaque";
    EXPECT_FALSE(map->IsGalaxyPanelOpen());
    EXPECT_TRUE(map->mainCamera->activeSelf());
    EXPECT_TRUE(map->mainLight->activeSelf());
    EXPECT_FALSE(map->galaxyLight->activeSelf());
    for (const auto& object : map->galaxyUI) EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(Played("sceneback1"), 1);
    engine.RunFor(0.8);
    EXPECT_FLOAT_EQ(map->hiderImage->color.a, 0);
}

TEST_F(GalaxyMapTest, CellsMarkPassedAndCurrentPlanetsAndHideNodesBeyondTheNext) {
    database->Set(LocalData::Map, 2);
    Ondara::StoryManager::Instance->mapIndex = 2;
    OpenMap();
    // With planet 2 as the current one, the loop covers a passed planet, the current one and the
    // next. The current planet counts as reached, so it has its tick, a full bar and the completed
    // line.
    for (int planet = 1; planet <= 3; ++planet) {
        Ondara::GalaxyPanelView* cell = Cell(planet);
        ASSERT_NE(cell, nullptr) << planet;
        const bool reached = planet <= 2;
        EXPECT_EQ(cell->completionTick->activeSelf(), reached) << planet;
        EXPECT_EQ(cell->progressBar->sliderText->activeSelf(), !reached) << planet;
        if (reached) {
            EXPECT_FLOAT_EQ(cell->progressBar->percentage, 100) << planet;
        }
        EXPECT_EQ(cell->progressionLine->sprite, reached ? cell->progressionLineCompleted : cell->progressionLineOnTheWay);
        EXPECT_TRUE(cell->node->activeSelf()) << planet;
    }
    const Engine::Color here = Cell(2)->node->GetComponent<Engine::Image>()->color;
    EXPECT_NE(here, Cell(1)->node->GetComponent<Engine::Image>()->color) << "the current planet's ring stands out";
    EXPECT_EQ(Cell(1)->node->GetComponent<Engine::Image>()->color, Cell(3)->node->GetComponent<Engine::Image>()->color);
    // PlanetOfRow is given a planet here and returns its row. The mapping 19 - n is its own
    // inverse, so it works both ways. Planet 5 lies in row 14, which brings planet 4 into sight in
    // the row below.
    map->scroller->JumpToDataIndex(map->PlanetOfRow(5));
    ASSERT_NE(Cell(4), nullptr);
    EXPECT_FALSE(Cell(4)->node->activeSelf()) << "two beyond the current planet";
    map->scroller->JumpToDataIndex(0);
    EXPECT_FALSE(Cell(19)->progressionLine->gameObject()->activeSelf()) << "no road beyond the last planet";
}

TEST_F(GalaxyMapTest, UnreachedPlanetsShowTheCubeRootShareOfTheirRequirement) {
    OpenMap();
    Ondara::GalaxyPanelView* moon = Cell(1);
    ASSERT_NE(moon, nullptr);
    // Without income and astronauts the colony value is zero, and the bar must read 0.
    wallet->moneyPerSec = 0;
    wallet->astronautNum = 0;
    moon->SetProgressBar();
    EXPECT_FLOAT_EQ(moon->progressBar->percentage, 0) << "no colony value";
    const double value = SetColonyValue();
    moon->data.requiredColonyValue = value;
    moon->SetProgressBar();
    EXPECT_FLOAT_EQ(moon->progressBar->percentage, 100) << "exactly the requirement";
    // The cube root of 1/8 is 0.5. An exponent slightly under a third gives a little more than
    // that, yet the bar must read 50 exactly, so the result has to be brought to a whole
    // percentage.
    moon->data.requiredColonyValue = value * 8;
    moon->SetProgressBar();
    EXPECT_FLOAT_EQ(moon->progressBar->percentage, 50) << "an eighth: the shortened exponent gives just over a half";
}

TEST_F(GalaxyMapTest, ModelsAreLentToTheCellsInSightAndHandedBackWhenTheyLeave) {
    OpenMap();
    const Ondara::GalaxyPlanetController* models = Ondara::GalaxyPlanetController::Instance;
    ASSERT_EQ(models->planets.size(), 20u);
    Engine::GameObject* moonModel = models->GetPlanet(1);
    EXPECT_EQ(moonModel->transform()->parent(), Cell(1)->planetParent.Get());
    EXPECT_TRUE(moonModel->activeSelf());

    map->scroller->JumpToDataIndex(0);  // the Moon scrolls out of sight
    ASSERT_EQ(Cell(1), nullptr);
    // The model has to leave the cell before the cell is reused, or the Moon would turn up in
    // another planet's row. While no cell shows it, it waits inactive under the controller.
    EXPECT_EQ(moonModel->transform()->parent(), models->transform());
    EXPECT_FALSE(moonModel->activeSelf());
    ASSERT_NE(Cell(19), nullptr);
    EXPECT_EQ(models->GetPlanet(19)->transform()->parent(), Cell(19)->planetParent.Get());

    map->scroller->JumpToDataIndex(map->PlanetOfRow(1));
    ASSERT_NE(Cell(1), nullptr);
    EXPECT_EQ(moonModel->transform()->parent(), Cell(1)->planetParent.Get()) << "the same model again";
    // A single child shows that the model was moved back and that no second copy was made.
    EXPECT_EQ(Cell(1)->planetParent->childCount(), 1);
}

TEST_F(GalaxyMapTest, TapsOpenTheCardOnReachablePlanetsAndLeadHomeFromTheCurrentOne) {
    OpenMap();
    Cell(2)->OpenPopup();
    EXPECT_FALSE(Popup().closeOverlay->activeSelf()) << "two planets ahead: nothing";

    Cell(1)->OpenPopup();
    EXPECT_TRUE(Popup().closeOverlay->activeSelf());
    EXPECT_EQ(Popup().planetData.planetIndex, 1);
    // The first play came from opening the map and the second from the card. The refused tap on
    // planet 2 added none.
    EXPECT_EQ(Played("sceneforward1"), 2);
    engine.RunFor(0.4);
    EXPECT_FLOAT_EQ(Popup().transform()->localScale().x, Ondara::PlanetPopup::OPEN_SCALE);

    Popup().ClosePanel();
    engine.RunFor(0.3);
    EXPECT_FALSE(Popup().isOpen());
    Cell(0)->OpenPopup();
    EXPECT_FALSE(map->IsGalaxyPanelOpen()) << "the current planet leads back to the colony";
    EXPECT_TRUE(Ondara::MainUIController::Instance->hudUi->activeSelf());
}

TEST_F(GalaxyMapTest, AGuidedFirstTapPointsTheFingerAtThePassButtonOnce) {
    // Registers itself as the scene's finger, so requests from the map and the card end up in its
    // lists.
    auto* finger = Engine::GameObject::Create("Finger")->AddComponent<RecordingFinger>();
    OpenMap();
    // With no requirement the planet can be passed whatever the wallet holds.
    Cell(1)->data.requiredColonyValue = 0;
    Cell(1)->OpenPopup();
    EXPECT_TRUE(finger->shown.empty()) << "not sent by the guide";

    // Stands in for the transition guide, which sets this flag when its button is clicked. The
    // card clears it on opening, so a further tap adds no second finger.
    Popup().OpenedFromNotif = true;
    Cell(1)->OpenPopup();
    ASSERT_EQ(finger->shown.size(), 1u);
    EXPECT_EQ(finger->shown[0].parent.Get(), Popup().planetPassButton->gameObject());
    EXPECT_FLOAT_EQ(finger->shown[0].positionDelta.x, 175);
    EXPECT_FLOAT_EQ(finger->shown[0].scale.x, 0.8f);
    EXPECT_FALSE(Popup().OpenedFromNotif);
    Cell(1)->OpenPopup();
    EXPECT_EQ(finger->shown.size(), 1u);

    map->CloseGalaxyPanel();
    EXPECT_EQ(finger->disabled, 1) << "closing the map hides the finger";
}

TEST_F(GalaxyMapTest, AMapWhoseListNeverGetsReadyGivesUpAfterFiveSeconds) {
    // The HUD is hidden first so that its return after the timeout can be seen.
    Ondara::MainUIController::Instance->DisableUI();
    map->scroller = {};
    map->OpenGalaxyPanel();
    // 4.9 s stays just inside the limit and the next 0.2 s crosses it, at 5.1 s in total. Giving
    // up must log the error, close the map and bring the HUD back, or the player would be left
    // without either.
    engine.RunFor(4.9);
    EXPECT_TRUE(map->galaxyUI[1]->activeSelf());
    EXPECT_FALSE(Ondara::MainUIController::Instance->hudUi->activeSelf());
    engine.RunFor(0.2);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR, "[GalaxyPanelController] The galaxy map's list was not ready"));
    EXPECT_FALSE(map->galaxyUI[1]->activeSelf());
    EXPECT_TRUE(Ondara::MainUIController::Instance->hudUi->activeSelf());
    EXPECT_FALSE(map->IsGalaxyPanelOpen());
}

TEST_F(GalaxyMapTest, TheTopBarShowsTheColonyValueAndItsInfoFromTheButtonDown) {
    OpenMap();
    auto* bar = map->galaxyUI[1]->GetComponentInChildren<Ondara::TopBarDisplay>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->valueText->text.empty());
    const Ondara::InfoPanelData info = bar->InfoData();
    EXPECT_EQ(info.InfoText, Ondara::LocalizationFacade::GetText("info_colonyvalue"));
    EXPECT_FLOAT_EQ(info.EndScale.x, 0.7f);
    EXPECT_GT(info.StartPosition.y, info.EndPosition.y) << "from the button down to the point below the bar";
    EXPECT_FALSE(info.DarkMode);
    EXPECT_EQ(info.ParentCanvas.Get(), bar->galaxyCanvas->gameObject());
}

}  // namespace
}  // namespace Testing
