#include "Economy/EconomyFixture.h"
#include "Interface/Shipping/ShippingPanelController.h"

namespace Testing {
namespace {

class ShippingPanelTest : public EconomyTest {};

TEST_F(ShippingPanelTest, ShippingRowsFollowTheFleetAndTheStoredLevels) {
    BuildAndStart();
    auto* view = Engine::GameObject::Create("View")->AddComponent<Ondara::ShippingPanelController>(
        Ondara::ShippingPanelController::PanelType::VIEW);
    auto* buy = Engine::GameObject::Create("Buy")->AddComponent<Ondara::ShippingPanelController>(
        Ondara::ShippingPanelController::PanelType::BUY);
    EXPECT_EQ(Ondara::ShippingPanelController::ViewPanelInstance, view);
    EXPECT_EQ(Ondara::ShippingPanelController::BuyPanelInstance, buy);
    fleet->SpotUpgrader(2, 3);  // not saved yet
    view->UpdateViewData();
    ASSERT_EQ(view->rows.size(), 4u);
    EXPECT_EQ(view->rows[0].state, Ondara::ShippingPanelController::SpotState::BOUGHT);
    EXPECT_EQ(view->rows[2].carModel, fleet->carList[2]);
    EXPECT_EQ(view->rows[2].state, Ondara::ShippingPanelController::SpotState::NOT_BOUGHT);
    EXPECT_EQ(view->rows[1].carModel, nullptr);
    // A capacity refresh after the first 1.5 s reloads the lists that are set up.
    view->scroller.isInitialized = true;
    fleet->SaveTransportationData();
    engine.RunFor(0.5);
    fleet->ResearchCarCapacity();
    EXPECT_EQ(view->rows[2].state, Ondara::ShippingPanelController::SpotState::BOUGHT);
    EXPECT_EQ(view->scroller.reloadCount, 1);
    EXPECT_EQ(buy->scroller.reloadCount, 0);
}

}  // namespace
}  // namespace Testing
