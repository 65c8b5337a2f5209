/*
 * Checks which rows the boost panel lists and how many boosts may run at once. Describe and Rows
 * turn the panel's data into short texts, so a whole panel is compared with one list: double
 * earning, the owned boosts, then the shop. Tests that touch the panel call Start first, because
 * it fills the fixture's manager pointer and waits until the panel has rows. The limit cases send
 * an activation through the panel's cell view, then look at the boost, its count and the popup.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "LiveOps/Boosts/BoostInventoryCellView.h"
#include "LiveOps/Boosts/BoostPanelController.h"
#include "LiveOps/Boosts/BoostPanelInfoPopupDisplay.h"
#include "LiveOps/Boosts/BoostsFixture.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"

namespace Testing {
namespace {

using Ondara::Boosts::BoostDoubleEarningCellData;
using Ondara::Panels::Boost::Controller::BoostPanelController;
using Ondara::Panels::Boost::Data::BoostInventoryCellData;

// One row as the panel lists it: "DE", or name, count, header, separator.
std::string Describe(const Ondara::Panels::Boost::Data::IBoostCellData& row) {
    // The pointer cast gives null for another kind of row, but the reference cast below throws
    // std::bad_cast, so a row of a third type fails the test.
    if (dynamic_cast<const BoostDoubleEarningCellData*>(&row) != nullptr) return "DE";
    const auto& inventory = dynamic_cast<const BoostInventoryCellData&>(row);
    std::string text = inventory.Boost->Name + " " + std::to_string(inventory.AmountOwned);
    if (inventory.IsHeader) text += " [" + inventory.HeaderName + "]";
    if (inventory.IsSeparator) text += " ---";
    return text;
}

std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const auto& row : BoostPanelController::Instance->panelData) rows.push_back(Describe(*row));
    return rows;
}

const std::vector<std::string> SHOP = {"Drill Coating 0 [SHOP]", "Super Drill Coating 0", "Mega Drill Coating 0",
                                       "Clon-O-Mat 0",           "BoosterOil 0",          "Stimpack 0",
                                       "Gem Detector 0",         "Lesser Time Essence 0", "Moderate Time Essence 0",
                                       "Greater Time Essence 0"};

std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

class BoostPanelTest : public BoostsTest {
protected:
    void Start() {
        StartBoosts();
        ASSERT_TRUE(engine.RunUntil([] { return !BoostPanelController::Instance->panelData.empty(); }, 1));
    }
};

TEST_F(BoostPanelTest, RowsFollowTheInventory) {
    Start();
    EXPECT_EQ(Rows(), Then({"DE"}, SHOP));
    manager->GiveBoost(Named("Drill Coating"));
    manager->GiveBoost(Named("Drill Coating"));
    manager->GiveBoost(Named("Stimpack"));
    EXPECT_EQ(Rows(), Then({"DE", "Drill Coating 2", "Stimpack 1 ---"}, SHOP));
    // Spent to 0, an owned row goes and the separator moves up.
    manager->TakeBoost(Named("Stimpack"));
    BoostPanelController::Instance->InitializeData();
    EXPECT_EQ(Rows(), Then({"DE", "Drill Coating 2 ---"}, SHOP));
    // Drill Coating stands in row 1 (owned) and row 2 (shop), and the first match wins. Stimpack
    // is no longer owned, so its shop row is found: the shop starts at 2 and Stimpack is 5 further
    // on, which makes 7.
    EXPECT_EQ(BoostPanelController::Instance->GetTargetIdWithBoostName("Drill Coating"), 1);
    EXPECT_EQ(BoostPanelController::Instance->GetTargetIdWithBoostName("Stimpack"), 7);
    EXPECT_EQ(BoostPanelController::Instance->GetTargetIdWithBoostName("Turbo"), -1);
}

TEST_F(BoostsTest, AGrantBeforeThePanelIsBuiltIsKept) {
    // StartBoosts is not called here, so the fixture's manager is still null and Named cannot be
    // used; the boost is looked up through this instance.
    auto* alone = Engine::GameObject::Create("BoostManager")->AddComponent<BoostManager>();
    ASSERT_TRUE(engine.RunUntil([alone] { return alone->Initialized; }, 6));
    alone->GiveBoost(alone->GetBoostByName("Mega Drill Coating"));
    EXPECT_EQ(database->GetInt(CountKey("Mega Drill Coating")), 1);
}

// The activation limit: how many other boosts run, premium or not, and whether one more may start.
struct LimitCase {
    int running;
    bool premium;
    bool starts;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// LimitCase. {4, true, true} prints as "4 running with premium: starts".
void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.running << " running" << (c.premium ? " with premium" : "") << (c.starts ? ": starts" : ": limit popup");
}

class BoostLimitTest : public BoostPanelTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(BoostLimitTest, TheLimitPopupOpensOnlyAboveTheLimit) {
    const LimitCase& c = GetParam();
    Start();
    Ondara::GalaxyClubSubscriptionManager::Instance->IsGalaxyClubSubscribed = c.premium;
    const char* timed[] = {"Super Drill Coating", "Mega Drill Coating", "Clon-O-Mat", "BoosterOil", "Gem Detector"};
    // Drill Coating is missing from the list because it is the boost tried below. The list has
    // five names, so `running` may not go above 5.
    for (int i = 0; i < c.running; ++i) manager->ActivateBoost(Named(timed[i]), false, 0);
    // Double earning never counts.
    Ondara::Boosts::DoubleEarningBoostManager::Instance->ActivateBoost();
    manager->GiveBoost(Named("Drill Coating"));
    auto* view = BoostPanelController::Instance->inventoryCellView.Get();
    // Row 0 is double earning and owned boosts come next, so row 1 is the Drill Coating granted
    // above. Without that grant it would be the first shop row.
    view->SetData(*std::dynamic_pointer_cast<BoostInventoryCellData>(BoostPanelController::Instance->panelData[1]));
    view->ActivateBoost();
    EXPECT_EQ(manager->IsActive(Named("Drill Coating")), c.starts);
    // An empty optional does not equal 0, so the entry must still exist after its last boost is
    // used.
    EXPECT_EQ(Owned("Drill Coating"), c.starts ? 0 : 1);
    EXPECT_EQ(manager->boostPanelInfoPopupDisplay->boostInfoPanel->activeSelf(), !c.starts);
    if (!c.starts) {
        EXPECT_EQ(manager->boostPanelInfoPopupDisplay->buyButton->activeSelf(), !c.premium);
    }
}

// Both sides of each limit are covered: without premium a second boost starts and a third does
// not, with premium a fifth starts and a sixth does not.
INSTANTIATE_TEST_SUITE_P(Limits, BoostLimitTest,
                         ::testing::Values(LimitCase{0, false, true}, LimitCase{1, false, true}, LimitCase{2, false, false},
                                           LimitCase{4, true, true}, LimitCase{5, true, false}));

}  // namespace
}  // namespace Testing
