/*
 * Drives the basic and epic research lists in a built scene and checks row heights, buying,
 * pricing, colours and the completion bar. The tests call OpenPanel first, then reach a row
 * through ViewAt, its button through Buy and its level through Level. Money and the unlock are
 * written straight into the shared wallet and epic models, and engine steps let the views react.
 * The basic list makes new row objects each frame while a view keeps the row it was bound to, so a
 * test must be clear about which of the two it reads.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Economy/EconomyFixture.h"
#include "Economy/Research/ResearchUtils.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/VectorSprites.h"
#include "Interface/Research/ResearchButton.h"
#include "Interface/Research/ResearchCellView.h"
#include "Interface/Research/ResearchMultiplierButtons.h"
#include "Interface/Research/ResearchPanelBuild.h"
#include "Interface/Research/ResearchPanelController.h"

namespace Testing {
namespace {

using Ondara::BasicResearchPanelController;
using Ondara::EpicResearchPanelController;
using Ondara::ResearchCellView;

// The game scene with the research panel built and open on its basic tab.
class ResearchPanelTest : public EconomyTest {
protected:
    // The scene comes first because the panel is built into its navigator. The runs give the start
    // and the opening time to finish, and the records are cleared last so that Played counts only
    // the sounds a test causes itself.
    void OpenPanel() {
        BuildScene();
        Ondara::BuildResearchPanel(*panels.navigator);
        engine.RunFor(1.1);
        panels.navigator->SceneOpener("research", 0, false);
        engine.RunFor(0.6);
        ClearRecords();
    }

    // The cast gives null for a view of another type, so callers assert the result before they use
    // it.
    static ResearchCellView* ViewAt(Ondara::ResearchPanelController* controller, int dataIndex) {
        return dynamic_cast<ResearchCellView*>(controller->list->GetCellViewAtDataIndex(dataIndex));
    }

    // The view must not be null here, and the result is used unchecked by the tests, so the row's
    // button has to be a ResearchButton.
    static Ondara::ResearchButton* Buy(ResearchCellView* view) {
        return dynamic_cast<Ondara::ResearchButton*>(view->researchButton.Get());
    }

    // Reads through the row to its model. The model outlives a list rebuild, so the level stays
    // current even when the view holds an older row.
    int Level(const ResearchCellView* view) const { return view->researchData->ResearchModel->currentResearchNum; }
};

TEST_F(ResearchPanelTest, TheSelectorSetsX5AndMaxOnlyOnceMultipleResearchIsOwned) {
    OpenPanel();
    auto* selector = dynamic_cast<Ondara::ResearchMultiplierButtons*>(epic->researchMultiplierButtons.Get());
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(research->multiplier, 1) << "every scene starts at x1";
    EXPECT_TRUE(selector->lockOverlay->activeSelf());
    // {owned, position asked, multiplier, position kept}
    const std::vector<std::tuple<bool, int, int, int>> cases = {
        {false, 1, 1, 0}, {false, 2, 1, 0}, {true, 1, 5, 1}, {true, 2, 1000, 2}, {true, 7, 1000, 2}, {true, 0, 1, 0}};
    // The cases run in order on one selector. Locked, positions 1 and 2 both end at position 0 and
    // x1. Unlocked, 1 gives x5 and 2 gives x1000, 7 leaves it at 2, and 0 goes back to x1.
    for (const auto& [owned, position, multiplier, kept] : cases) {
        epic->uUnlockMultipleResearch = owned ? 1 : 0;
        selector->ChangeMultiplier(position);
        EXPECT_EQ(research->multiplier, multiplier) << owned << " " << position;
        EXPECT_EQ(selector->currentPosition, kept) << owned << " " << position;
        // The x5 button wears the locked colour exactly when the unlock is missing, so both
        // directions are checked with one comparison.
        EXPECT_EQ(selector->button5->color == selector->lockedImage, !owned);
    }
    epic->uUnlockMultipleResearch = 0;
    selector->UpdateMultiplierButtons();
    EXPECT_EQ(research->multiplier, 1) << "losing the unlock falls back to x1";
    EXPECT_TRUE(selector->lockOverlay->activeSelf());
}

TEST_F(ResearchPanelTest, RowHeightsFollowHeadersAndSeparators) {
    OpenPanel();
    auto* basic = BasicResearchPanelController::Instance;
    auto* epicList = EpicResearchPanelController::Instance;
    ASSERT_NE(basic, nullptr);
    ASSERT_NE(epicList, nullptr);
    ASSERT_TRUE(epicList->IsInitialize);
    ASSERT_FALSE(basic->PanelData.empty());
    for (int index = 0; index < static_cast<int>(basic->PanelData.size()); ++index) {
        const auto& row = *basic->PanelData[static_cast<std::size_t>(index)];
        // A plain basic row is 200 high, one with a header 270, and one with both a header and a
        // separator 315. Such whole numbers are exact in a float, so EXPECT_EQ is enough.
        const float expected = 200.0f + (row.IsHeader ? 70.0f : 0.0f) + (row.IsSeparator ? 45.0f : 0.0f);
        EXPECT_EQ(basic->GetCellViewSize(*basic->list, index), expected) << index;
    }
    for (int index = 0; index < static_cast<int>(epicList->PanelData.size()); ++index) {
        const auto& row = *epicList->PanelData[static_cast<std::size_t>(index)];
        // Only the header at index 0 gets the taller 369; a later header gets 279 and a plain row
        // 209. A separator adds 45 to each, so a first row with both would be 414.
        const float head = !row.IsHeader ? 209.0f : index == 0 ? 369.0f : 279.0f;
        EXPECT_EQ(epicList->GetCellViewSize(*epicList->list, index), head + (row.IsSeparator ? 45.0f : 0.0f)) << index;
    }
    EXPECT_TRUE(epicList->PanelData[0]->IsHeader);
    EXPECT_EQ(epicList->GetCellViewSize(*epicList->list, 999), 209.0f) << "an index past the rows is a plain row";
}

TEST_F(ResearchPanelTest, TheBasicListIsRebuiltWhileShownAndOldRowsStayBoundAndBuyable) {
    OpenPanel();
    auto* basic = BasicResearchPanelController::Instance;
    ResearchCellView* view = ViewAt(basic, 0);
    ASSERT_NE(view, nullptr);
    // A weak pointer, so that the test does not keep the row alive itself and expired() tells
    // whether the view does.
    const std::weak_ptr<Ondara::ResearchData> bound = view->researchData;
    // Kept only to compare addresses. It must not be dereferenced after the frames below, since
    // the list drops its own hold on the old row.
    const auto* listBefore = basic->PanelData[0].get();
    engine.StepFrames(3);
    EXPECT_NE(basic->PanelData[0].get(), listBefore) << "a fresh list every frame";
    ASSERT_FALSE(bound.expired()) << "the view keeps its row alive";
    wallet->moneyNum = 1e6;
    const int before = Level(view);
    // Press and release with no frame between them, so just the immediate purchase can happen.
    Buy(view)->StartUpgrading();
    Buy(view)->StopUpgrading();
    EXPECT_EQ(Level(view), before + 1);
    // One frame lets the list be rebuilt. The purchase went through the old row, and the new row's
    // Count shows it because both read the same level.
    engine.Step();
    EXPECT_EQ(basic->PanelData[0]->Count, before + 1) << "the next list reads the new level";
    // The epic rows are built once and refreshed in place.
    auto* epicList = EpicResearchPanelController::Instance;
    // The epic row must be the same object three frames later, the opposite of what is expected of
    // the basic list.
    const auto* epicRow = epicList->PanelData[0].get();
    engine.StepFrames(3);
    EXPECT_EQ(epicList->PanelData[0].get(), epicRow);
}

TEST_F(ResearchPanelTest, AHoldBuysAtOnceThenAfterTheWaitThenRepeatedlyUntilTheMoneyRunsOut) {
    OpenPanel();
    ResearchCellView* view = ViewAt(BasicResearchPanelController::Instance, 0);
    ASSERT_NE(view, nullptr);
    Ondara::ResearchButton* button = Buy(view);
    wallet->moneyNum = 1e6;
    // A short press buys once, and so does a second one.
    for (int press = 0; press < 2; ++press) {
        // Each press lasts 0.3 s, short of the 0.35 s wait, so the level rises by one and not by
        // two.
        const int before = Level(view);
        button->StartUpgrading();
        engine.RunFor(0.3);
        button->StopUpgrading();
        EXPECT_EQ(Level(view), before + 1) << press;
        engine.RunFor(0.1);
    }
    // A hold: one at once, one at 0.35 s, then one every 0.05 s, until the wallet is empty.
    const int start = Level(view);
    // Enough for several levels but not for the whole row, so the hold must be ended by the price.
    // The checks on the level and the maximum below depend on this amount.
    wallet->moneyNum = 2000;
    button->StartUpgrading();
    EXPECT_EQ(Level(view), start + 1);
    // 0.34 s is just short of the wait. Another 0.05 s makes 0.39 s, past the second purchase at
    // 0.35 s and before the third at 0.40 s, so exactly one more level is expected.
    engine.RunFor(0.34);
    EXPECT_EQ(Level(view), start + 1);
    engine.RunFor(0.05);
    EXPECT_EQ(Level(view), start + 2);
    // Two seconds leave room for about 40 attempts at 0.05 s each, well beyond what 2000 pays for,
    // so the later ones are refused and play the sound.
    engine.RunFor(2);
    const int held = Level(view);
    EXPECT_GT(held, start + 3);
    EXPECT_LT(held, view->researchData->ResearchModel->maxResearchNum) << "stopped by the money, not the maximum";
    EXPECT_GT(Played("lowfunds"), 0) << "the refused attempts keep repeating";
    EXPECT_GE(wallet->moneyNum, 0);
    button->StopUpgrading();
    // Taken after the release. The half second that follows would fit about ten more attempts if
    // the hold were still running.
    const int refusals = Played("lowfunds");
    engine.RunFor(0.5);
    EXPECT_EQ(Played("lowfunds"), refusals) << "the release ends the hold";
    EXPECT_EQ(Level(view), held);
}

TEST_F(ResearchPanelTest, AHoldEndsOnceTheRowReachesItsMaximum) {
    OpenPanel();
    ResearchCellView* view = ViewAt(BasicResearchPanelController::Instance, 0);
    ASSERT_NE(view, nullptr);
    epic->uUnlockMultipleResearch = 1;
    // Steps of five are used, yet the level must end on the maximum exactly and not run past it.
    research->ChangeMultiplier(5);
    wallet->moneyNum = 1e30;
    Buy(view)->StartUpgrading();
    // At the hold's pace, three seconds allow roughly 55 purchases: one at once, one at 0.35 s and
    // 53 at 0.05 s apart. With five levels each, that is room for about 275 levels.
    engine.RunFor(3);
    EXPECT_TRUE(view->researchData->Completed);
    EXPECT_EQ(Level(view), view->researchData->ResearchModel->maxResearchNum);
    EXPECT_FALSE(Buy(view)->pressingButton) << "completion releases the button";
    EXPECT_FALSE(Buy(view)->gameObject()->activeSelf()) << "and the completed row hides it";
}

TEST_F(ResearchPanelTest, AtMaxTheRowIsRepricedEveryTwoSecondsAsMoneyGrows) {
    OpenPanel();
    // The epic list's multiplier selector is not involved: the multiplier is set directly.
    research->ChangeMultiplier(Ondara::Research::ResearchUtils::MAX_COUNT);
    auto* view = dynamic_cast<Ondara::BasicResearchCellView*>(ViewAt(BasicResearchPanelController::Instance, 0));
    ASSERT_NE(view, nullptr);
    wallet->moneyNum = 10;
    // Slightly longer than the two-second interval, so at least one repricing falls inside the
    // run. The same holds for the second run.
    engine.RunFor(2.1);
    // The price with hardly any money serves as the yardstick for the larger batch below.
    const double single = view->researchData->Price;
    wallet->moneyNum = 1e5;
    engine.RunFor(2.1);
    // Had the batch stayed at one level, the price would not pass three times the first one. The
    // next check sets the upper bound: Max must not ask for more than the wallet holds.
    EXPECT_GT(view->researchData->Price, single * 3) << "Max now covers several levels";
    EXPECT_LE(view->researchData->Price, wallet->moneyNum);
}

TEST_F(ResearchPanelTest, APriceEqualToTheMoneyLooksUnaffordable) {
    OpenPanel();
    auto* view = dynamic_cast<Ondara::BasicResearchCellView*>(ViewAt(BasicResearchPanelController::Instance, 0));
    ASSERT_NE(view, nullptr);
    // The boundary case: the button turns active only when the money is strictly greater than the
    // price. With a price of 50, a wallet of 50 stays grey and 51 lights the button.
    wallet->moneyNum = view->researchData->Price;
    engine.Step();
    EXPECT_EQ(view->researchButtonImage->color, view->passiveButtonSprite);
    EXPECT_EQ(view->priceText->color, ResearchCellView::GREY);
    wallet->moneyNum = view->researchData->Price + 1;
    engine.Step();
    EXPECT_EQ(view->researchButtonImage->color, view->activeButtonSprite);
}

TEST_F(ResearchPanelTest, TheCompletionBarEasesTowardTheRateByFiveTimesTheFrameTime) {
    OpenPanel();
    ResearchCellView* view = ViewAt(BasicResearchPanelController::Instance, 0);
    ASSERT_NE(view, nullptr);
    Engine::Slider* bar = view->completionBar->mySlider.Get();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->value(), 0);
    // Written to the row the view is bound to, because a row taken from the basic list would be
    // replaced on the next frame.
    view->researchData->CompletionRate = 100;
    engine.Step();
    engine.Step();
    // Each frame closes a share of the remaining gap equal to five times the frame time. With a
    // frame of 0.02 s that share is a tenth, so the bar would go from 0 to 10, then to 19.
    // deltaTime is read after the step to get the length of the frame just run.
    for (int frame = 0; frame < 5; ++frame) {
        const float before = bar->value();
        engine.Step();
        EXPECT_NEAR(bar->value(), before + (100 - before) * 5 * Engine::Time::deltaTime(), 1e-3) << frame;
    }
    EXPECT_GT(bar->value(), 20);
    EXPECT_LT(bar->value(), 60) << "a slide, not a jump";
    // A view bound to another row shows that row's rate at once.
    view->SetData(0, view->researchData);
    view->researchData->CompletionRate = 30;
    // No frame runs between this call and the check, so the 30 must come from SetData itself and
    // not from easing.
    view->SetData(0, view->researchData);
    EXPECT_EQ(bar->value(), 30);
}

TEST_F(ResearchPanelTest, RowsShowTheirOwnPicturesAndALockedTiersEffectInItsOwnColour) {
    OpenPanel();
    auto* basic = BasicResearchPanelController::Instance;
    std::vector<std::string> pictures;
    bool sawLocked = false;
    bool sawOpen = false;
    for (std::size_t index = 0; index < basic->PanelData.size(); ++index) {
        // The list is moved to the row and given a frame, so that the row has a view before ViewAt
        // asks for it.
        basic->list->JumpToDataIndex(static_cast<int>(index));
        engine.Step();
        auto* view = dynamic_cast<Ondara::BasicResearchCellView*>(ViewAt(basic, static_cast<int>(index)));
        ASSERT_NE(view, nullptr) << index;
        pictures.push_back(view->iconImage->sprite);
        // The picture's name must also be one that VectorSprites can find.
        EXPECT_NE(Engine::VectorSprites::Find(view->iconImage->sprite), nullptr) << view->iconImage->sprite;
        const bool locked = view->basicResearchData->isLocked;
        EXPECT_EQ(view->increaseText->color, locked ? view->lockedEffectTextColor : view->defaultEffectTextColor) << index;
        (locked ? sawLocked : sawOpen) = true;
    }
    // Without a row of each kind, the colour check above would have covered only one of its two
    // branches.
    EXPECT_TRUE(sawLocked && sawOpen);
    // std::unique compares neighbours only, so equal names must be brought together first. It
    // returns the end of the range only if it found no repeat: a, b, a sorts to a, a, b and comes
    // back one short.
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(std::unique(pictures.begin(), pictures.end()), pictures.end()) << "no two items share a picture";
}

}  // namespace
}  // namespace Testing
