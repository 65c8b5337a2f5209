/*
 * Runs interface components on a simulated frame loop and checks what they show and what they
 * change in the economy. The percentage bar is tested alone on a bare engine. The other tests call
 * BuildAndStart first, attach the component to a new object and read the result from shared
 * fixture state such as the wallet, the fleet and the research. Some effects are immediate and
 * others need a frame, so where engine.Step stands between an action and its check is part of what
 * is tested.
 */
#include <ostream>

#include "Economy/EconomyFixture.h"
#include "Economy/Seams/LocalizationFacade.h"
#include "Engine/UI/Slider.h"
#include "Interface/ColoniesLineButton.h"
#include "Interface/ColoniesLineObjs.h"
#include "Interface/DeployAstronautButton.h"
#include "Interface/ResearchMultiplierButtons.h"
#include "Interface/ShippingPanelController.h"
#include "Interface/SliderPercentageBar.h"
#include "Interface/TextEmphasizeEffect.h"
#include "Interface/UiWrite.h"
#include "Interface/WarningNotif.h"
#include "LiveOps/Rewards/DailyRewardsManager.h"

namespace Testing {
namespace {

struct BarCase {
    float percentage;
    float maxPercentage;
    const char* text;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in BarCase's
// namespace. Without it a failing case is printed as raw bytes.
void PrintTo(const BarCase& c, std::ostream* out) {
    *out << c.percentage << " of max " << c.maxPercentage << " shows " << c.text;
}

class SliderPercentageBarTest : public ::testing::TestWithParam<BarCase> {
protected:
    TestEngine engine;
};

TEST_P(SliderPercentageBarTest, ShowsThePercentageOfItsMaximum) {
    Engine::GameObject* object = Engine::GameObject::Create("Bar");
    auto* bar = object->AddComponent<Ondara::SliderPercentageBar>();
    auto* slider = Engine::GameObject::Create("Slider", object->transform())->AddComponent<Engine::Slider>();
    // No case uses 1000 as its maximum, so the maxValue check below passes only if the bar itself
    // wrote the new maximum to the slider.
    slider->SetMaxValue(1000);
    bar->mySlider = slider;
    bar->sliderText = Ondara::UiWrite::CreateText("Text", object->transform());
    bar->percentage = GetParam().percentage;
    bar->maxPercentage = GetParam().maxPercentage;
    engine.Step();
    EXPECT_EQ(Ondara::UiWrite::GetText(bar->sliderText), GetParam().text);
    if (GetParam().maxPercentage > 0) {
        EXPECT_EQ(slider->maxValue(), GetParam().maxPercentage);
    }
}

// With a maximum of -1 the percentage is shown as it is, rounded: 42.6 reads 43%. With a maximum
// of 50 the text is the share of it: 25 / 50 gives 50%, 80 / 50 would be 160% and stops at 100%,
// and -5 is raised to 0%.
INSTANTIATE_TEST_SUITE_P(Values, SliderPercentageBarTest,
                         ::testing::Values(BarCase{42.6f, -1, "43%"}, BarCase{25, 50, "50%"}, BarCase{80, 50, "100%"},
                                           BarCase{-5, 50, "0%"}));

TEST(SliderPercentageBarWithoutWidgets, ToleratesMissingSliderAndText) {
    TestEngine engine;
    auto* bar = Engine::GameObject::Create("Bar")->AddComponent<Ondara::SliderPercentageBar>();
    bar->percentage = 10;
    engine.Step();
    EXPECT_EQ(bar->ShownPercentage(), 10);
}

class EconomySeamsTest : public EconomyTest {};

TEST_F(EconomySeamsTest, TheDeployButtonQueuesRequestsAndDrivesTheTimer) {
    BuildAndStart();
    auto* button = Engine::GameObject::Create("Deploy")->AddComponent<Ondara::DeployAstronautButton>();
    button->ButtonDownPhase();
    EXPECT_TRUE(button->creatorButtonPerm);
    EXPECT_EQ(wallet->timer2, 1);
    EXPECT_EQ(wallet->astroCreateNum, 1);
    EXPECT_TRUE(panels.navigator->UIisBusy);
    EXPECT_EQ(Played("astrocreate"), 1);
    // The next frame serves the request: a tap sends one astronaut at once.
    engine.Step();
    EXPECT_EQ(wallet->astronautInRocket, 99);
    // Releasing undoes what the press set: the permission, timer2 and the navigator's busy flag,
    // which would otherwise stay raised after the tap.
    button->ButtonUpPhase();
    EXPECT_FALSE(button->creatorButtonPerm);
    EXPECT_EQ(wallet->timer2, 0);
    EXPECT_EQ(wallet->AstroSoundTimer, 2);
    EXPECT_FALSE(panels.navigator->UIisBusy);
}

TEST_F(EconomySeamsTest, TheTutorialLockKeepsTheEconomysLockFromTheButton) {
    BuildAndStart();
    auto* button = Engine::GameObject::Create("Deploy")->AddComponent<Ondara::DeployAstronautButton>();
    button->SetDisable(true);
    EXPECT_TRUE(button->Disable());
    button->ButtonDownPhase();
    EXPECT_FALSE(button->creatorButtonPerm);
    // While this flag is set, SetDisable(false) has no effect, so the economy cannot wake a button
    // that the tutorial holds down.
    button->disabledByTutorial = true;
    button->SetDisable(false);
    EXPECT_TRUE(button->Disable());
    button->ActivateHoldButton();
    // The flag has to fall before SetDisable(false), because the same call was ignored a moment
    // ago while it was still set.
    button->disabledByTutorial = false;
    button->SetDisable(false);
    button->ButtonDownPhase();  // the advanced mode's run comes with the HUD
    EXPECT_FALSE(button->creatorButtonPerm);
}

TEST_F(EconomySeamsTest, ShippingRowsFollowTheFleetAndTheStoredLevels) {
    BuildAndStart();
    auto* view = Engine::GameObject::Create("View")->AddComponent<Ondara::ShippingPanelController>(
        Ondara::ShippingPanelController::PanelType::VIEW);
    auto* buy = Engine::GameObject::Create("Buy")->AddComponent<Ondara::ShippingPanelController>(
        Ondara::ShippingPanelController::PanelType::BUY);
    EXPECT_EQ(Ondara::ShippingPanelController::ViewPanelInstance, view);
    EXPECT_EQ(Ondara::ShippingPanelController::BuyPanelInstance, buy);
    // This changes the live fleet but not the stored levels. Row 2 therefore already carries the
    // car from carList, while its state, which follows the stored level, still reads NOT_BOUGHT.
    fleet->SpotUpgrader(2, 3);  // not saved yet
    view->UpdateViewData();
    ASSERT_EQ(view->rows.size(), 4u);
    EXPECT_EQ(view->rows[0].state, Ondara::ShippingPanelController::SpotState::BOUGHT);
    EXPECT_EQ(view->rows[2].carModel, fleet->carList[2]);
    EXPECT_EQ(view->rows[2].state, Ondara::ShippingPanelController::SpotState::NOT_BOUGHT);
    // A spot without a car keeps its row with a null model, so row numbers match spot numbers.
    EXPECT_EQ(view->rows[1].carModel, nullptr);
    // A capacity refresh after the first 1.5 s reloads the lists that are set up.
    view->scroller.isInitialized = true;
    fleet->SaveTransportationData();
    engine.RunFor(0.5);
    // UpdateViewData is not called again here: the refresh itself has to rebuild the rows, and the
    // save above lets row 2 turn to BOUGHT.
    fleet->ResearchCarCapacity();
    EXPECT_EQ(view->rows[2].state, Ondara::ShippingPanelController::SpotState::BOUGHT);
    EXPECT_EQ(view->scroller.reloadCount, 1);
    // The buy panel's scroller was not marked as initialized, so the same refresh passes it by.
    EXPECT_EQ(buy->scroller.reloadCount, 0);
}

TEST_F(EconomySeamsTest, WarningBadgesRaiseTheirRailItems) {
    BuildAndStart();
    Ondara::WarningNotif::DailyRewardWarningOpen();
    EXPECT_FALSE(RailItem("dailyrewardwarning"));
    Ondara::DailyRewardsManager::Instance->rewardCollectable = true;
    Ondara::WarningNotif::DailyRewardWarningOpen();
    EXPECT_TRUE(RailItem("dailyrewardwarning"));
    Ondara::WarningNotif::FastForwardWarningOpen();
    EXPECT_TRUE(RailItem("fastforwardwarning"));
    // Raised by hand first, so that the false result after the close shows a real change.
    Ondara::NotifManager::Instance->NotificationActivator("researchwarning", true);
    Ondara::WarningNotif::ResearchWarningClose();
    EXPECT_FALSE(RailItem("researchwarning"));
}

TEST_F(EconomySeamsTest, MultipleResearchStaysAtOneLevelUntilUnlocked) {
    BuildAndStart();
    auto* buttons = Engine::GameObject::Create("Multiplier")->AddComponent<Ondara::ResearchMultiplierButtons>();
    buttons->lockOverlay = Engine::GameObject::Create("Lock");
    buttons->SelectMultiplier(5);
    EXPECT_EQ(research->multiplier, 1);
    EXPECT_TRUE(buttons->lockOverlay->activeSelf());
    epic->uUnlockMultipleResearch = 1;
    buttons->SelectMultiplier(1000);
    EXPECT_EQ(research->multiplier, 1000);
    EXPECT_FALSE(buttons->lockOverlay->activeSelf());
}

TEST_F(EconomySeamsTest, AColonyLineShowsTheResearchedRoom) {
    BuildAndStart();
    Engine::GameObject* object = Engine::GameObject::Create("Line");
    auto* line = object->AddComponent<Ondara::ColoniesLineObjs>();
    line->colonyCapacity = Ondara::UiWrite::CreateText("Capacity", object->transform());
    line->colonyButton = Engine::GameObject::Create("Buy", object->transform())->AddComponent<Ondara::ColoniesLineButton>();
    line->colonyButton->lineNum = 2;
    research->hIncreaseAllMiningSitesCapacityByRate = 1.5;
    line->UpdateTheLine();
    // The line keeps the plain capacity of 20 and applies the research rate only to the text: 20 *
    // 1.5 = 30.
    EXPECT_EQ(line->backUpCapacity, 20);
    EXPECT_EQ(Ondara::UiWrite::GetText(line->colonyCapacity),
              "<color=#666666>" + Ondara::LocalizationFacade::GetText("colony_space") + "</color> 30");
}

TEST_F(EconomySeamsTest, AnEmphasisRestartsFromTheRestingScale) {
    BuildAndStart();
    auto* effect = Engine::GameObject::Create("Income")->AddComponent<Ondara::TextEmphasizeEffect>();
    effect->Emphasize();
    engine.StepFrames(5);
    EXPECT_NE(effect->transform()->localScale(), Engine::Vector3::one());
    // Called in the middle of a pulse. If the effect took the current scale as its resting one,
    // repeated calls would leave the text at a wrong size.
    effect->Emphasize();
    EXPECT_EQ(effect->transform()->localScale(), Engine::Vector3::one());
    engine.RunFor(0.5);
    EXPECT_EQ(effect->transform()->localScale(), Engine::Vector3::one());
}

}  // namespace
}  // namespace Testing
