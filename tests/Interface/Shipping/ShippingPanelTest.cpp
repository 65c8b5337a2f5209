/*
 * Drives the two shipping pages through a running game scene and checks what their rows show and
 * what a purchase changes. OpenPanel builds the scene, lets the fleet start and opens the spot
 * page; the tests then change the fleet or the wallet, let frames pass and read rows back through
 * RowOf. The spot page follows the saved levels, so a change made with SpotUpgrader has to be
 * saved, read into panelData and reloaded into the list before a row shows it. Choosing a spot
 * leads to the buy page, and a successful purchase leads back with the new model in place.
 */
#include <string>
#include <tuple>
#include <vector>

#include "Economy/EconomyFixture.h"
#include "Economy/Stats/MoneyString.h"
#include "Economy/Widgets/UiWrite.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Text/TextCase.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Shipping/ShippingCellView.h"
#include "Interface/Shipping/ShippingPanelBuild.h"
#include "Interface/Shipping/ShippingPanelController.h"

namespace Testing {
namespace {

using Ondara::ShippingCellData;
using Ondara::ShippingCellView;
using Ondara::ShippingPanelController;
using Ondara::ShippingPanelType;
using Ondara::VehicleState;

std::string Text(const Engine::Ref<Engine::UIText>& text) { return text ? text->text : "<none>"; }
// Reads the object's own active flag and ignores its parents, so a row part counts as shown even
// if something above it is hidden. Null counts as hidden.
bool Shown(const Engine::GameObject* object) { return object != nullptr && object->activeSelf(); }

// The game scene with both shipping pages built and the spot page open.
class ShippingPanelTest : public EconomyTest {
protected:
    // The order matters: the pages appear only after the fleet has started, which the 1.1 s cover,
    // and the page needs the next 0.6 s to open. Records are cleared last, so that Played counts
    // what the test itself causes.
    void OpenPanel() {
        BuildScene();
        Ondara::BuildShippingPanels(*panels.navigator);
        engine.RunFor(1.1);
        panels.navigator->SceneOpener("shipping", 0, true);
        engine.RunFor(0.6);
        ClearRecords();
    }

    // Looks a row up by its position in the data. The result is null when the page is null, when
    // the list has no cell for that index, or when the cell is of another type, so a caller that
    // is unsure must check it before use.
    static ShippingCellView* RowOf(ShippingPanelController* page, int dataIndex) {
        return page != nullptr ? dynamic_cast<ShippingCellView*>(page->list->GetCellViewAtDataIndex(dataIndex)) : nullptr;
    }

    // The name must belong to a registered scene, because the result of GetScene is used without a
    // check.
    bool Open(const std::string& name) const { return panels.navigator->GetScene(name)->isOpen; }

    // Collects the fleet's live levels in spot order, not the stored ones. Level 0 is an empty
    // spot, and level n stands for carList[n - 1].
    std::vector<int> Levels() const {
        std::vector<int> levels;
        for (const auto& spot : fleet->carSpotList) levels.push_back(spot->carLevel);
        return levels;
    }
};

// Covers two separate conditions: the pages exist only after the fleet's start, and the list shows
// a spot's model only after that spot has been saved and the list refreshed.
TEST_F(ShippingPanelTest, ThePagesTakeTheirPlaceOnceTheFleetHasStartedAndFollowTheStoredLevels) {
    BuildScene();
    Ondara::BuildShippingPanels(*panels.navigator);
    engine.Step();
    EXPECT_EQ(ShippingPanelController::ViewPanel(), nullptr) << "the fleet is still starting";
    engine.RunFor(1.1);
    ShippingPanelController* view = ShippingPanelController::ViewPanel();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(ShippingPanelController::BuyPanel(), nullptr);
    fleet->SpotUpgrader(2, 3);  // not saved yet
    view->UpdateViewData();
    // One entry per spot, empty ones included, so an index into panelData is also the spot number.
    ASSERT_EQ(view->panelData.size(), 4u);
    EXPECT_EQ(view->panelData[0].State, VehicleState::BOUGHT);
    // The model already follows the live level 3, which is carList[2], while the state still
    // follows the stored level. The two agree again after the save.
    EXPECT_EQ(view->panelData[2].VehicleModel, fleet->carList[2]);
    EXPECT_EQ(view->panelData[2].State, VehicleState::NOT_BOUGHT) << "the stored level decides";
    EXPECT_EQ(view->panelData[1].VehicleModel, nullptr);
    EXPECT_EQ(view->panelData[1].CellType, ShippingPanelType::VIEW);
    // A capacity refresh after the first 1.5 s reloads the list, which shows the saved spot.
    fleet->SaveTransportationData();
    // Together with the earlier 1.1 s this gives 1.6 s, just past the 1.5 s after which a capacity
    // refresh reloads the list.
    engine.RunFor(0.5);
    fleet->ResearchCarCapacity();
    panels.navigator->SceneOpener("shipping", 0, true);
    engine.RunFor(0.6);
    EXPECT_EQ(view->panelData[2].State, VehicleState::BOUGHT);
    EXPECT_EQ(view->list->numberOfCells(), 4);
    // Name keys count from one, so carList[2] is "vehicle_3".
    EXPECT_EQ(Text(RowOf(view, 2)->vehicleNameText), Ondara::LocalizationFacade::GetText("vehicle_3"));
}

TEST_F(ShippingPanelTest, ASpotIsOfferedTheModelsAfterItsOwn) {
    OpenPanel();
    const int models = static_cast<int>(fleet->carList.size());
    // {model on the spot (-1 none), first model offered}
    for (const auto& [onSpot, first] : std::vector<std::tuple<int, int>>{{-1, 0}, {0, 1}, {4, 5}, {models - 1, models}}) {
        // An empty spot is passed as a null model, for which the offer starts at the first model.
        const auto model = onSpot < 0 ? nullptr : fleet->carList[static_cast<std::size_t>(onSpot)];
        const std::vector<ShippingCellData> offered = ShippingCellView::OfferedModels(model);
        // With the last model on the spot, first equals models, so the expected count is 0 and the
        // loop below does not run. The size is asserted first because the loop indexes carList
        // from it.
        ASSERT_EQ(static_cast<int>(offered.size()), models - first) << onSpot;
        for (std::size_t i = 0; i < offered.size(); ++i) {
            EXPECT_EQ(offered[i].VehicleModel, fleet->carList[static_cast<std::size_t>(first) + i]);
            EXPECT_EQ(offered[i].State, VehicleState::NOT_BOUGHT);
            EXPECT_EQ(offered[i].CellType, ShippingPanelType::BUY);
        }
    }
}

TEST_F(ShippingPanelTest, RowsShowAnEmptySpotAVehicleAndTheLastModel) {
    OpenPanel();
    // Levels count from one, so the size of carList is the level of the last model.
    fleet->SpotUpgrader(2, static_cast<int>(fleet->carList.size()));
    fleet->SaveTransportationData();
    ShippingPanelController* view = ShippingPanelController::ViewPanel();
    // UpdateViewData refills panelData from the saved fleet and ReloadData then rebuilds the rows
    // from it. Swapping the two would leave the rows showing the old data.
    view->UpdateViewData();
    view->list->ReloadData();
    const std::string minutes = Ondara::LocalizationFacade::GetText("time_min");
    const std::string kg = Ondara::LocalizationFacade::GetText("unit_kg");

    ShippingCellView* vehicle = RowOf(view, 0);
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(vehicle->gameObject()->name(), "Shipping Cell 0");
    EXPECT_EQ(Text(vehicle->vehicleNameText), Ondara::LocalizationFacade::GetText("vehicle_1"));
    // The time unit is in capitals for an owned vehicle, but stays as localized on the empty row
    // further down.
    EXPECT_EQ(Text(vehicle->vehicleDescriptionText), "1 " + kg + "/" + Engine::Text::ToUpperInvariant(minutes));
    EXPECT_EQ(vehicle->vehicleImage->sprite, "vehicles/vehicle1");
    // The five leading spaces are part of the expected label, so a change to the padding fails
    // here.
    EXPECT_EQ(Text(vehicle->vehicleButtonText),
              "     " + Ondara::LocalizationFacade::GetText("transportation_1_upgradebutton"));
    EXPECT_TRUE(Shown(vehicle->vehicleButtonImage->gameObject()));
    // Despite its name, vehicleUpgradeSprite is compared with the image's colour. The same goes
    // for noVehicleButtonSprite on the empty row, whereas noVehicleSprite really is compared with
    // a sprite.
    EXPECT_EQ(vehicle->vehicleButtonImage->color, vehicle->vehicleUpgradeSprite);
    EXPECT_FALSE(Shown(vehicle->vehicleLastLevelCheckImage.Get()));
    EXPECT_FALSE(Shown(vehicle->vehiclePriceButton.Get()));

    ShippingCellView* empty = RowOf(view, 1);
    EXPECT_EQ(Text(empty->vehicleNameText), Ondara::LocalizationFacade::GetText("shipping_emptyslot"));
    EXPECT_EQ(empty->vehicleNameText->color, empty->noVehicleNameColor);
    EXPECT_EQ(Text(empty->vehicleDescriptionText), "0 " + kg + "/" + minutes);
    EXPECT_EQ(Text(empty->vehicleButtonText),
              Engine::Text::ToUpperInvariant(Ondara::LocalizationFacade::GetText("colony_getnew")));
    EXPECT_EQ(empty->vehicleButtonImage->color, empty->noVehicleButtonSprite);
    EXPECT_EQ(empty->vehicleImage->sprite, empty->noVehicleSprite);
    EXPECT_FALSE(Shown(empty->vehicleButtonArrow.Get())) << "the arrow belongs to the upgrade look";
    EXPECT_TRUE(Shown(vehicle->vehicleButtonArrow.Get()));
    EXPECT_TRUE(Shown(empty->vehicleButtonImage->gameObject()));

    ShippingCellView* last = RowOf(view, 2);
    EXPECT_TRUE(Shown(last->vehicleLastLevelCheckImage.Get()));
    // The image's whole object is hidden here and the check mark takes over, whereas the empty row
    // above keeps its button and drops just the arrow.
    EXPECT_FALSE(Shown(last->vehicleButtonImage->gameObject())) << "the last model has no upgrade";
}

TEST_F(ShippingPanelTest, BuyRowsShowThePriceAndWhetherTheMoneyReachesIt) {
    OpenPanel();
    // Spot 1 is empty, so the buy page offers the models from the first one on and its row 2 is
    // carList[2].
    RowOf(ShippingPanelController::ViewPanel(), 1)->OpenBuyPanel();
    engine.RunFor(0.6);
    ShippingCellView* row = RowOf(ShippingPanelController::BuyPanel(), 2);
    ASSERT_NE(row, nullptr);
    const double price = fleet->CarPrice(*fleet->carList[2]);
    EXPECT_TRUE(Shown(row->vehiclePriceButton.Get()));
    EXPECT_FALSE(Shown(row->vehicleButtonImage->gameObject()));
    EXPECT_EQ(Text(row->vehiclePriceButtonText), Ondara::MoneyString::Instance().MoneyJustString(price, 2));
    // {money, affordable look}
    for (const auto& [money, affordable] : std::vector<std::tuple<double, bool>>{{price - 1, false}, {price, true}, {price * 2, true}}) {
        wallet->SetMoney(money);
        // The row picks up the new balance by itself within a frame; nothing here asks it to
        // refresh.
        engine.Step();
        EXPECT_EQ(row->vehiclePriceButtonImage->color, affordable ? row->canAffordButtonSprite : row->cantAffordButtonSprite)
            << money;
    }
}

TEST_F(ShippingPanelTest, ChoosingASpotOpensTheBuyPageAndBuyingPutsTheModelOnIt) {
    OpenPanel();
    // Gives the fleet one scene object per model for the first three models, so the test can see
    // which of them the buy page leaves active.
    fleet->carScene2ObjList = {Engine::GameObject::Create("Model1"), Engine::GameObject::Create("Model2"),
                               Engine::GameObject::Create("Model3")};
    // Spots count from zero and levels from one: the fourth spot gets carList[1], so its offers
    // begin at carList[2].
    fleet->SpotUpgrader(3, 2);
    fleet->SaveTransportationData();
    ShippingPanelController::ViewPanel()->UpdateViewData();
    ShippingPanelController::ViewPanel()->list->ReloadData();
    RowOf(ShippingPanelController::ViewPanel(), 3)->OpenBuyPanel();
    engine.RunFor(0.6);
    // The fleet remembers the chosen spot here, and the purchase further down, which is given no
    // spot, lands on this same one.
    EXPECT_EQ(fleet->handledSpot, 3);
    EXPECT_TRUE(Open("shipping2"));
    EXPECT_FALSE(Open("shipping"));
    // The spot holds the second model, so the first two of carList are left out of the offer.
    EXPECT_EQ(ShippingPanelController::BuyPanel()->list->numberOfCells(), static_cast<int>(fleet->carList.size()) - 2);
    EXPECT_FALSE(fleet->carScene2ObjList[0]->activeSelf());
    EXPECT_FALSE(fleet->carScene2ObjList[1]->activeSelf());
    // The active object belongs to the first model on offer, index 2, and not to the one now on
    // the spot.
    EXPECT_TRUE(fleet->carScene2ObjList[2]->activeSelf());

    // The first row offered is model 3; too little money leaves everything as it was.
    ShippingCellView* offer = RowOf(ShippingPanelController::BuyPanel(), 0);
    ASSERT_EQ(offer->cellData.VehicleModel, fleet->carList[2]);
    const double price = fleet->CarPrice(*fleet->carList[2]);
    wallet->SetMoney(price - 1);
    // One unit short of the price: the refusal shows in the return value and the sound, while the
    // levels and the open page stay as they were.
    EXPECT_FALSE(offer->BuyVehicle());
    EXPECT_EQ(Played("lowfunds"), 1);
    EXPECT_EQ(Levels(), (std::vector<int>{1, 0, 0, 2}));
    EXPECT_TRUE(Open("shipping2")) << "a refusal keeps the buy page open";

    wallet->SetMoney(price);
    ASSERT_TRUE(offer->BuyVehicle());
    // Gives the switch back to the spot page time to finish before its state is read.
    engine.RunFor(0.6);
    EXPECT_EQ(Levels(), (std::vector<int>{1, 0, 0, 3}));
    EXPECT_DOUBLE_EQ(wallet->moneyNum, 0);
    // The purchase writes the new level to the database itself; the test makes no save call after
    // it.
    EXPECT_EQ(database->GetInt(fleet->vehicleStoredKeys[3]), 3);
    EXPECT_EQ(Played("buycar"), 1);
    EXPECT_TRUE(Open("shipping"));
    EXPECT_FALSE(Open("shipping2"));
    ShippingCellView* spot = RowOf(ShippingPanelController::ViewPanel(), 3);
    EXPECT_EQ(spot->cellData.VehicleModel, fleet->carList[2]) << "the spot page shows the new model";
    EXPECT_EQ(Text(spot->vehicleNameText), Ondara::LocalizationFacade::GetText("vehicle_3"));
}

// The queue holds spot numbers and skips a purchase only when the same spot is already last in it.
// Spot 1 therefore appears once after two purchases in a row, but is added again after spot 2 has
// come between, giving 1, 2, 1.
TEST_F(ShippingPanelTest, BuyingTwiceInARowForTheSameSpotQueuesTheSpotOnlyOnce) {
    OpenPanel();
    // Set once and never topped up, so it has to pay for all five purchases.
    wallet->SetMoney(1e12);
    // {spot, model level} bought one after another, and the garage queue after each
    const std::vector<std::tuple<int, int, std::vector<int>>> purchases = {
        {1, 2, {1}}, {1, 3, {1}}, {2, 1, {1, 2}}, {1, 4, {1, 2, 1}}, {1, 5, {1, 2, 1}}};
    for (const auto& [spot, level, queue] : purchases) {
        // This overload names the spot and the model directly, so the buy page need not be open.
        // Level n is found at carList[n - 1].
        ASSERT_TRUE(ShippingCellView::BuyVehicle(spot, fleet->carList[static_cast<std::size_t>(level - 1)]));
        EXPECT_EQ(fleet->newCarList, queue) << spot << " " << level;
    }
}

TEST_F(ShippingPanelTest, TheFleetSummaryShowsCapacityAndSize) {
    OpenPanel();
    // Spot 0 starts with a vehicle, so filling spot 1 makes two of four. No save follows: unlike
    // the rows, the summary counts the live levels.
    fleet->SpotUpgrader(1, 2);
    engine.RunFor(0.2);
    EXPECT_EQ(Ondara::UiWrite::GetText(fleet->FleetSizeUIObj),
              Engine::Text::Concat({"<color=#398BFF>2 ", Ondara::LocalizationFacade::GetText("shipping_of"), " 4</color>"}));
    // Looks just for the unit and the slash, so the test does not depend on the capacity figure.
    EXPECT_NE(Ondara::UiWrite::GetText(fleet->MaxShippingRateUIObj).find(Engine::Text::Concat({" ", Ondara::LocalizationFacade::GetText("unit_kg"), "/"})),
              std::string::npos);
}

}  // namespace
}  // namespace Testing
