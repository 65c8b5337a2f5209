/*
 * Tests the rows on the research panel's advanced tab: the missing gems bubble, the info popup and
 * the shine of celebrated items. OpenEpicTab comes first in each test, since it builds the panels,
 * opens the tab and sets the list that the row helpers read. The rows are views of a recycled
 * list, so they are fetched by data index or from the views active at that moment. Press and
 * Release each run one frame, which carries the simulated pointer to the UI.
 */
#include <string>
#include <tuple>
#include <vector>

#include "Economy/EconomyFixture.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/ScrollRect.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Info/InfoPanelDisplay.h"
#include "Interface/Info/InfoPanelManager.h"
#include "Interface/Info/InfoPopupBuild.h"
#include "Interface/Components/Shiner.h"
#include "Interface/Research/EpicResearchButton.h"
#include "Interface/Research/ResearchCellView.h"
#include "Interface/Research/ResearchInfoButton.h"
#include "Interface/Research/ResearchPanelBuild.h"
#include "Interface/Research/ResearchPanelController.h"

namespace Testing {
namespace {

using Ondara::EpicResearchButton;
using Ondara::EpicResearchPanelController;
using Ondara::ResearchCellView;

// The row holds its model by a more general type, so the name is reached by a cast. A model of
// another kind gives an empty name.
std::string ItemName(const ResearchCellView& view) {
    const auto* item = dynamic_cast<const Ondara::EpicResearchManager::EpicResearchModel*>(view.researchData->ResearchModel.get());
    return item != nullptr ? item->eResearchName : "";
}

// The research panel open on its advanced tab; presses go through the UI's own routing.
class EpicResearchRowTest : public EconomyTest {
protected:
    // The popup is added before the panel is used, because the info buttons open it. The waits
    // give panel and tab time to settle before the list is taken, and the records are cleared
    // last, so that sounds from opening do not count in Played.
    void OpenEpicTab() {
        BuildScene();
        Ondara::AddInfoPopup();
        Ondara::BuildResearchPanel(*panels.navigator);
        engine.RunFor(1.1);
        panels.navigator->SceneOpener("research", 0, false);
        research->OpenEpicResearchTab();
        engine.RunFor(0.6);
        list = EpicResearchPanelController::Instance->list.Get();
        ClearRecords();
    }

    ResearchCellView* Row(int dataIndex) const {
        return dynamic_cast<ResearchCellView*>(list->GetCellViewAtDataIndex(dataIndex));
    }
    // Needs a row that is on show now, because the result of Row is used as it comes.
    EpicResearchButton* BuyButton(int dataIndex) const {
        return dynamic_cast<EpicResearchButton*>(Row(dataIndex)->researchButton.Get());
    }
    static Engine::Vector2 CentreOf(Engine::GameObject* object) {
        const Engine::ScreenRect rect = Engine::RectTransform::Of(object)->screenRect();
        return {rect.x + rect.w / 2, rect.y + rect.h / 2};
    }
    // Leaves the pointer down, so a test can look at the held state before it calls Release.
    void Press(Engine::GameObject* object) {
        const Engine::Vector2 at = CentreOf(object);
        Engine::Input::SimulatePointerDown(at.x, at.y);
        engine.Step();
    }
    void Release(Engine::GameObject* object) {
        // The centre is worked out again, so the release still lands on the object if it has moved
        // since the press.
        const Engine::Vector2 at = CentreOf(object);
        Engine::Input::SimulatePointerUp(at.x, at.y);
        engine.Step();
    }
    bool BubbleShown(int dataIndex) const { return BuyButton(dataIndex)->notEnoughBubble->activeSelf(); }

    // Null until OpenEpicTab has run.
    Engine::RecycledList* list = nullptr;
};

TEST_F(EpicResearchRowTest, TheMissingGemsBubbleShowsOnASlowPressAndNotOnAFastFling) {
    OpenEpicTab();
    // {gems, the list's speed at the press, bubble shown}
    const std::vector<std::tuple<double, float, bool>> cases = {
        {0, 0, true}, {0, 400, true}, {0, 500, true}, {0, 501, false}, {0, -900, false}, {1e6, 0, false}};
    // The limit is 500: at that speed the bubble still shows, at 501 it does not. The direction
    // does not matter, as -900 keeps it away too. With 1e6 gems the item can be paid for, so even
    // a list at rest shows no bubble.
    for (const auto& [gems, speed, shown] : cases) {
        wallet->diamondNum = gems;
        // Fetched again in each round, because a recycled list may give the index another cell
        // after it has moved.
        EpicResearchButton* button = BuyButton(1);
        // Set right before the press, with no frame run between them that could slow the list
        // down.
        list->scrollRect()->SetVelocity({0, speed});
        Press(button->gameObject());
        EXPECT_EQ(BubbleShown(1), shown) << gems << " " << speed;
        EXPECT_EQ(list->scrollRect()->velocity().y, 0) << "the press stops the glide";
        Release(button->gameObject());
        // Two seconds outlast the bubble's wait and fade, and the list goes back to its start, so
        // the next case begins from the same state.
        engine.RunFor(2);
        list->SetScrollPosition(0);
        engine.Step();
    }
}

TEST_F(EpicResearchRowTest, TheBubbleFadesAfterTheReleaseAndScrollingHidesItAtOnce) {
    OpenEpicTab();
    wallet->diamondNum = 0;
    EpicResearchButton* button = BuyButton(1);
    Press(button->gameObject());
    EXPECT_EQ(Played("lowfunds"), 1);
    Release(button->gameObject());
    // Counted from the release, the bubble is still opaque after 1.2 seconds, partly faded after
    // 1.4 and gone after 1.6.
    engine.RunFor(1.2);
    ASSERT_TRUE(BubbleShown(1));
    EXPECT_EQ(button->notEnoughText->color.a, 1);
    engine.RunFor(0.2);
    EXPECT_TRUE(BubbleShown(1)) << "fading";
    EXPECT_LT(button->notEnoughText->color.a, 1);
    engine.RunFor(0.2);
    EXPECT_FALSE(BubbleShown(1));

    Press(button->gameObject());
    Release(button->gameObject());
    ASSERT_TRUE(BubbleShown(1));
    // 300 is below the speed that keeps a bubble from showing at a press, but one that is already
    // up has to go when the list moves.
    list->scrollRect()->SetVelocity({0, 300});
    engine.Step();
    engine.Step();
    EXPECT_FALSE(BubbleShown(1)) << "the list started to move";
}

TEST_F(EpicResearchRowTest, RowsWithInfoOpenThePopupWithTheirText) {
    OpenEpicTab();
    ResearchCellView* withInfo = nullptr;
    for (Engine::RecycledCellView* shown : list->ActiveCellViews()) {
        auto* row = static_cast<ResearchCellView*>(shown);
        // The info button belongs only to rows whose record has a text, so an empty InfoText has
        // to hide it.
        const bool hasInfo = !row->researchData->InfoPanelData.InfoText.empty();
        EXPECT_EQ(row->infoButton->activeSelf(), hasInfo) << ItemName(*row);
        if (ItemName(*row) == "Multiple Upgrades") withInfo = row;
    }
    ASSERT_NE(withInfo, nullptr);
    ASSERT_TRUE(withInfo->infoButton->activeSelf());
    Press(withInfo->infoButton.Get());
    Release(withInfo->infoButton.Get());
    engine.RunFor(0.5);
    Ondara::InfoPanelDisplay* popup = Ondara::InfoPanelManager::Instance->infoPanelDisplay.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_GT(popup->transform()->localScale().x, 0.9f) << "the popup is open";
    // The text is stored under "epic_info_" followed by the item's name.
    EXPECT_EQ(popup->infoTextWithoutImage->text, Ondara::LocalizationFacade::GetText("epic_info_Multiple Upgrades"));
    EXPECT_EQ(Played("sceneforward1"), 1);
}

TEST_F(EpicResearchRowTest, ACelebratedItemsButtonShinesUntilItIsNoLongerCelebrated) {
    OpenEpicTab();
    // Enough gems for either row, so that the price cannot be what sets the two apart.
    wallet->diamondNum = 1e6;
    ResearchCellView* celebrated = nullptr;
    ResearchCellView* plain = nullptr;
    for (Engine::RecycledCellView* shown : list->ActiveCellViews()) {
        auto* row = static_cast<ResearchCellView*>(shown);
        const auto* item = dynamic_cast<const Ondara::EpicResearchManager::EpicResearchModel*>(row->researchData->ResearchModel.get());
        // Completed items are passed over, so both rows compared still have something to buy. Each
        // pointer ends on the last row of its kind.
        if (item == nullptr || row->researchData->Completed) continue;
        (item->playConfetti ? celebrated : plain) = row;
    }
    ASSERT_NE(celebrated, nullptr);
    ASSERT_NE(plain, nullptr);
    engine.Step();
    EXPECT_NE(celebrated->researchButton->gameObject()->GetComponent<Ondara::Shiner>(), nullptr);
    EXPECT_EQ(plain->researchButton->gameObject()->GetComponent<Ondara::Shiner>(), nullptr);
    auto* item = dynamic_cast<Ondara::EpicResearchManager::EpicResearchModel*>(celebrated->researchData->ResearchModel.get());
    // Only the model's flag changes and the list is not reloaded, so the row has to notice it by
    // itself in the frames that follow.
    item->playConfetti = false;
    engine.Step();
    engine.Step();
    EXPECT_EQ(celebrated->researchButton->gameObject()->GetComponent<Ondara::Shiner>(), nullptr) << "the shine goes";
}

}  // namespace
}  // namespace Testing
