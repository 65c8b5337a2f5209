/*
 * Checks how the statistics display paints its three rows: colony fill, shipping fill and
 * available upgrades. The fixture builds the rows from bare images and texts, cuts the colonies
 * and the wallet off from the display, and lets each test set the figures itself. Most checks go
 * through Show, which sets two percentages and runs a frame, and Highlighted, which reads the look
 * back from the colours. The upgrade check is also called directly, with balances placed just
 * around the cheapest prices.
 */
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Economy/EconomyFixture.h"
#include "Economy/Research/ResearchUtils.h"
#include "Economy/Widgets/StatsDisplay.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/LocalizationFacade.h"

namespace {

using Engine::Color;
using Ondara::StatsDisplay;
using Ondara::Research::ResearchUtils;

// Four distinct colours, none of them white, so that a part painted with the wrong one matches
// neither look.
const Color EMPTY = Color::FromBytes(10, 10, 60);
const Color FULL = Color::FromBytes(250, 160, 20);
const Color EMPTY_DARK = Color::FromBytes(5, 5, 30);
const Color FULL_DARK = Color::FromBytes(120, 50, 0);

// The three rows as the statistics page has them, without the page.
class StatsDisplayTest : public Testing::EconomyTest {
protected:
    void SetUp() override {
        // The base has to be set up first, and the scene has to be built before the lines below
        // use research, epic, colonies and wallet.
        EconomyTest::SetUp();
        BuildAndStart();
        auto* card = Engine::UIFactory::MakeBox("Stats", Engine::UIFactory::MakeCanvas("Canvas", 0), 0, 0, 400, 400);
        display = card->gameObject()->AddComponent<StatsDisplay>();
        display->emptyColor = EMPTY;
        display->fullColor = FULL;
        display->emptyDarkColor = EMPTY_DARK;
        display->fullDarkColor = FULL_DARK;
        display->researchManager = research;
        display->epicResearchManager = epic;
        // Ids start at 1: row 1 is the colony, row 2 shipping and row 3 upgrades.
        for (int id = 1; id <= 3; ++id) {
            StatsDisplay::ChangeableVisuals row;
            row.iD = id;
            // Each call makes a new box, so no two parts share an image and each can be checked by
            // itself.
            const auto image = [card] { return Engine::UIFactory::AddImage(Engine::UIFactory::MakeBox("I", card, 0, 0, 1, 1), Color::white()); };
            const auto text = [card] { return Engine::UIFactory::AddText(Engine::UIFactory::MakeBox("T", card, 0, 0, 1, 1), "", 10, Color::white()); };
            // Two images in this list, so that painting only the first would be noticed.
            row.backgroundImages = {image(), image()};
            row.darkBackgroundImages = {image()};
            row.titleText = text();
            row.utilizationText = text();
            row.infoButtonDefault = image();
            display->visualsList.push_back(row);
        }
        // The figures below are set by hand, not by the colonies and the fleet.
        colonies->statsDisplay = nullptr;
        wallet->statsDisplay = nullptr;
        NothingToBuy();
    }

    // With both balances at zero the display finds no upgrade it could offer.
    void NothingToBuy() {
        wallet->moneyNum = 0;
        wallet->diamondNum = 0;
    }

    // Row 3 is at index 2. An id of 0 would wrap round to a huge index, so pass 1 to 3 only.
    const StatsDisplay::ChangeableVisuals& Row(int id) const { return display->visualsList[static_cast<std::size_t>(id - 1)]; }

    // Whether a row shows its highlighted look (every part), or its normal one.
    bool Highlighted(int id) const {
        // Call this only for a row the display has painted. A fresh row is white throughout,
        // matches neither look and fails the check below.
        const auto& row = Row(id);
        const bool full = row.backgroundImages[0]->color == FULL && row.backgroundImages[1]->color == FULL &&
                          row.darkBackgroundImages[0]->color == FULL_DARK && row.titleText->color == FULL_DARK &&
                          row.utilizationText->color == FULL;
        const bool normal = row.backgroundImages[0]->color == EMPTY && row.backgroundImages[1]->color == EMPTY &&
                            row.darkBackgroundImages[0]->color == EMPTY_DARK && row.titleText->color == Color::white() &&
                            row.utilizationText->color == Color::white();
        // A mixed row fails the test here but does not stop it; the function then returns false,
        // as for a normal row.
        EXPECT_TRUE(full || normal) << "row " << id << " mixes its looks";
        return full;
    }

    // The display picks the figures up in its frame update, so they show only after the step, and
    // not at all while the panel is inactive.
    void Show(int colony, int shipping) {
        display->percentageColony = colony;
        display->percentageShipping = shipping;
        engine.Step();
    }

    StatsDisplay* display = nullptr;
};

TEST_F(StatsDisplayTest, AFullColonyOrFleetStandsOutAboveNinetyPercent) {
    struct Case {
        int colony, shipping;
        bool colonyLit, shippingLit;
    };
    // 90 stays normal and 91 lights up, so the limit is strictly above 90. The cases share one
    // display: going from 91 / 0 to 0 / 90 also checks that row 1 returns to its normal look.
    const std::vector<Case> cases = {{90, 0, false, false}, {91, 0, true, false}, {0, 90, false, false},
                                     {0, 91, false, true},  {95, 100, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colony << " / " << c.shipping);
        Show(c.colony, c.shipping);
        EXPECT_EQ(Highlighted(1), c.colonyLit);
        EXPECT_EQ(Highlighted(2), c.shippingLit);
        // The button is hidden through its alpha; the object itself stays in place.
        EXPECT_FLOAT_EQ(Row(1).infoButtonDefault->color.a, c.colonyLit ? 1 : 0) << "the go button shows only then";
        EXPECT_FLOAT_EQ(Row(2).infoButtonDefault->color.a, c.shippingLit ? 1 : 0);
        const std::string utilization = Ondara::LocalizationFacade::GetText(StatsDisplay::UTILIZATION_KEY);
        // The translated label, a line break and the number, so a colony at 91 ends in "91%".
        EXPECT_EQ(Row(1).utilizationText->text, utilization + "\n" + std::to_string(c.colony) + "%");
        EXPECT_EQ(Row(2).utilizationText->text, utilization + "\n" + std::to_string(c.shipping) + "%");
    }
}

TEST_F(StatsDisplayTest, AvailableUpgradesStandOutOnlyWhileNothingIsFull) {
    Show(10, 10);
    EXPECT_FALSE(display->percentageUpgrades);
    // A marker text: if the next frame wrote to the row, it would be gone.
    Row(3).utilizationText->text = "as it was";
    engine.Step();
    // Compared with white directly, because Highlighted would fail on a row that was never
    // painted.
    EXPECT_EQ(Row(3).backgroundImages[0]->color, Color::white()) << "nothing to buy leaves the row alone";
    EXPECT_EQ(Row(3).utilizationText->text, "as it was");

    // Far above the cheapest basic price, so an upgrade is certain to be affordable.
    wallet->moneyNum = 1e30;
    Show(10, 10);
    EXPECT_TRUE(display->percentageUpgrades);
    EXPECT_TRUE(Highlighted(3));
    EXPECT_EQ(Row(3).infoButtonDefault->color, FULL);
    EXPECT_EQ(Row(3).utilizationText->text, Ondara::LocalizationFacade::GetText(StatsDisplay::UPGRADES_KEY));

    Show(95, 10);
    EXPECT_TRUE(Highlighted(1));
    // The money is still there; the row goes back to normal only because the colony is above 90.
    EXPECT_FALSE(Highlighted(3)) << "a full colony goes first";
    EXPECT_EQ(Row(3).infoButtonDefault->color, Color::white());

    NothingToBuy();
    Show(10, 10);
    // The last paint was the normal look, made while the colony was full. With nothing to buy the
    // row is not painted again, so it stays that way.
    EXPECT_FALSE(Highlighted(3)) << "keeps its last look";
}

// Both halves compare the next level's price, each with its own currency.
TEST_F(StatsDisplayTest, TheUpgradeTestComparesTheNextPriceWithItsOwnCurrency) {
    // Starts at the largest double, so the first price replaces it.
    double cheapestBasic = std::numeric_limits<double>::max();
    for (auto& tier : research->tierList) {
        for (auto& item : tier.tierSpec) {
            // Level 3, or one below the maximum for short items: a maximum of 2 gives level 1.
            // There is always a next level to price, and for longer items it is not the first one,
            // so a test against the starting price would show up.
            item->currentResearchNum = std::min(3, item->maxResearchNum - 1);
            cheapestBasic = std::min(cheapestBasic, ResearchUtils::BasicStepCost(*item, 0));
        }
    }
    double cheapestEpic = std::numeric_limits<double>::max();
    for (auto& tier : epic->tierList) {
        for (auto& item : tier.tierSpec) {
            item->currentResearchNum = std::min(3, item->maxResearchNum - 1);
            cheapestEpic = std::min(cheapestEpic, ResearchUtils::EpicStepCost(*item, 0));
        }
    }
    struct Case {
        double money, gems;
        bool available;
    };
    // The exact price is enough, and slightly less is not. The last case offers money equal to the
    // cheapest epic price but no gems; it can only be false because that sum is also below the
    // cheapest basic price.
    const std::vector<Case> cases = {
        {cheapestBasic * 0.999, 0, false}, {cheapestBasic, 0, true},
        {0, cheapestEpic - 0.5, false},    {0, cheapestEpic, true},
        {cheapestEpic, 0, false},  // gems are what epic research costs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.money << " money, " << c.gems << " gems");
        wallet->moneyNum = c.money;
        wallet->diamondNum = c.gems;
        display->CheckUpgradeStatus();
        EXPECT_EQ(display->percentageUpgrades, c.available);
    }

    // Only the basic items are raised to their maximum. Epic ones can still be upgraded, which is
    // why the gems are set to 0 below.
    for (auto& tier : research->tierList) {
        for (auto& item : tier.tierSpec) item->currentResearchNum = item->maxResearchNum;
    }
    // Enough for any price, so only the maximum levels can make the result false.
    wallet->moneyNum = 1e300;
    wallet->diamondNum = 0;
    display->CheckUpgradeStatus();
    EXPECT_FALSE(display->percentageUpgrades) << "every basic item at its maximum";
}

TEST_F(StatsDisplayTest, AHiddenPanelKeepsItsRowsUntilItShowsAgain) {
    Show(95, 0);
    display->gameObject()->SetActive(false);
    // The frame runs while the panel is inactive, so the new 10 is set but not painted.
    Show(10, 0);
    EXPECT_TRUE(Highlighted(1));
    display->gameObject()->SetActive(true);
    EXPECT_TRUE(Highlighted(1)) << "until the first frame";
    // The first frame after activation reads the 10 and repaints the row.
    engine.Step();
    EXPECT_FALSE(Highlighted(1));
}

}  // namespace
