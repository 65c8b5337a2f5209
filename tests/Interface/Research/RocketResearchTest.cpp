/*
 * Checks that the rocket panel shows rows borrowed from the epic research list and not copies of
 * them. The rocket's controller takes names from its own list, looks them up in the epic
 * controller's PanelData and makes a view for each match. Both panels therefore have to be built
 * before the rocket panel is opened, which OpenPanel does. Since the row objects are shared, a
 * purchase on one side shows on the other.
 */
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Economy/EconomyFixture.h"
#include "Interface/Research/ResearchButton.h"
#include "Interface/Research/ResearchPanelBuild.h"
#include "Interface/Research/ResearchPanelController.h"
#include "Interface/Research/RocketPanelBuild.h"
#include "Interface/Research/SpaceRocketCellView.h"
#include "Interface/Research/SpaceRocketPanelController.h"

namespace Testing {
namespace {

using Ondara::SpaceRocketCellView;
using Ondara::SpaceRocketPanelController;

// A row whose model is not an epic research item gives an empty name instead of failing.
std::string NameOf(const Ondara::ResearchData& row) {
    const auto* item = dynamic_cast<const Ondara::EpicResearchManager::EpicResearchModel*>(row.ResearchModel.get());
    return item != nullptr ? item->eResearchName : "";
}

// The game scene with the research panels and the rocket's list, the rocket panel open.
class RocketResearchTest : public EconomyTest {
protected:
    // The research panel is built before the rocket's, because the rocket's rows come from the
    // epic list.
    void OpenPanel() {
        BuildScene();
        Ondara::BuildResearchPanel(*panels.navigator);
        Ondara::BuildRocketPanel(*panels.navigator);
        engine.RunFor(1.1);
        panels.navigator->SceneOpener("spacerocketpanel", 0, true);
        engine.RunFor(0.6);
        Engine::GameObject* panel = panels.navigator->GetScene("spacerocketpanel")->panelObject.Get();
        rocket = panel->GetComponentInChildren<SpaceRocketPanelController>(true);
        ClearRecords();
    }

    // Null until OpenPanel finds it. It belongs to the panel's object, so the fixture must not
    // delete it.
    SpaceRocketPanelController* rocket = nullptr;
};

TEST_F(RocketResearchTest, TheRocketRowsAreTheEpicListsOwnRows) {
    OpenPanel();
    ASSERT_NE(rocket, nullptr);
    const auto& epicRows = Ondara::EpicResearchPanelController::Instance->PanelData;
    // Equal sizes mean one view for each listed name, which lets the loop use the same index for
    // both.
    ASSERT_EQ(rocket->SpaceRocketCellViews.size(), rocket->spaceRocketResearchList.size());
    for (std::size_t i = 0; i < rocket->SpaceRocketCellViews.size(); ++i) {
        SpaceRocketCellView* view = rocket->SpaceRocketCellViews[i].Get();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(NameOf(*view->researchData), rocket->spaceRocketResearchList[i].researchName) << "in list order";
        // Compares the pointers, not the contents. dataIndex is the row's place in the epic list,
        // not in the rocket's.
        EXPECT_EQ(view->researchData, epicRows[static_cast<std::size_t>(view->dataIndex)]) << "the very same row object";
        for (const auto& band : view->cellBackgroundItemsToColorize) EXPECT_FALSE(band->gameObject()->activeSelf());
    }
    // A purchase from the rocket's row shows in the epic list's row.
    SpaceRocketCellView* first = rocket->SpaceRocketCellViews[0].Get();
    wallet->diamondNum = 1e6;
    const int before = first->researchData->ResearchModel->currentResearchNum;
    auto* button = dynamic_cast<Ondara::ResearchButton*>(first->researchButton.Get());
    ASSERT_NE(button, nullptr);
    button->StartUpgrading();
    button->StopUpgrading();
    // Read through the epic list, though the button pressed was the rocket's. The price is taken
    // from the diamonds.
    EXPECT_EQ(epicRows[static_cast<std::size_t>(first->dataIndex)]->ResearchModel->currentResearchNum, before + 1);
    EXPECT_LT(wallet->diamondNum, 1e6);
}

TEST_F(RocketResearchTest, ANameMatchingNoRowMakesNoViewAndOneMatchingTwoMakesTwo) {
    OpenPanel();
    auto* epicList = Ondara::EpicResearchPanelController::Instance;
    const std::size_t made = rocket->SpaceRocketCellViews.size();
    rocket->GetResearch("No Such Research");
    // An unknown name leaves the existing views as they were.
    EXPECT_EQ(rocket->SpaceRocketCellViews.size(), made);
    epicList->PanelData.push_back(epicList->PanelData[3]);  // the same item listed twice
    rocket->GetResearch(NameOf(*epicList->PanelData[3]));
    // GetResearch adds to the views made at opening, and the search goes on after its first match.
    EXPECT_EQ(rocket->SpaceRocketCellViews.size(), made + 2);
    // Rows are matched in list order, so the last view belongs to the appended entry. If the list
    // grew from 10 to 11 rows, its dataIndex would be 10.
    EXPECT_EQ(rocket->SpaceRocketCellViews.back()->dataIndex, static_cast<int>(epicList->PanelData.size()) - 1);
}

}  // namespace
}  // namespace Testing
