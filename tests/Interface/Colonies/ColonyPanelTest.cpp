/*
 * Covers the way from a colony slot to its panels: how a fill percentage is rounded, how a
 * button's name or a box's id selects a slot, and what a box shows for a built or an empty slot.
 * The selected slot is handed over through whickHouse on the shared colonies object, which the
 * tests reset and read to tell an opened panel from a refused one.
 */
#include <string>
#include <tuple>
#include <vector>

#include "Economy/EconomyFixture.h"
#include "Interface/Colonies/ColonyItemBoxDisplay.h"
#include "Interface/Colonies/ColonyPanelBuild.h"
#include "Foundation/Localization/LocalizationFacade.h"

namespace Testing {
namespace {

using Ondara::ButtonColonies2;
using Ondara::ColonyItemBoxDisplay;

class ColonyPanelTest : public EconomyTest {
protected:
    // The colony panels are added to the navigator that BuildScene sets up, so the order is fixed.
    // Clearing the records comes last, to drop what start-up has left in them.
    void Build() {
        BuildScene();
        Ondara::BuildColonyPanels(*panels.navigator);
        engine.RunFor(1.1);
        ClearRecords();
    }
    bool Open(const char* name) const { return panels.navigator->CheckSceneOpen(name); }
};

// A half goes to the even neighbour, so 1.5 and 2.5 both show 2. The result is kept within 0 and
// 100, and a capacity of 0 gives 0 instead of a division by zero.
TEST(ColonyFillTest, PopulationOverCapacityRoundsHalvesToEven) {
    // {population, capacity, shown}
    const std::vector<std::tuple<double, double, int>> cases = {
        {0.5, 100, 0}, {1.5, 100, 2}, {2.5, 100, 2}, {3.5, 100, 4}, {50, 100, 50},
        {150, 100, 100}, {-5, 100, 0}, {10, 0, 0}};
    for (const auto& [population, capacity, shown] : cases) {
        EXPECT_EQ(ColonyItemBoxDisplay::FillPercent(population, capacity), shown) << population << " / " << capacity;
    }
}

TEST_F(ColonyPanelTest, NamedButtonsPickTheirSlotAndTheTopTypeOpensNothing) {
    Build();
    // The match is exact and case-sensitive. Names count from 1 and slots from 0, and -1 stands
    // for no slot.
    const std::vector<std::pair<std::string, int>> names = {
        {"button1", 0}, {"button2", 1}, {"button3", 2}, {"button4", 3}, {"button5", -1}, {"Button1", -1}, {"", -1}};
    for (const auto& [name, slot] : names) EXPECT_EQ(ButtonColonies2::SlotOfButtonName(name), slot) << name;

    auto* button = Engine::GameObject::Create("button3")->AddComponent<ButtonColonies2>();
    button->OpenColonies2();
    engine.RunFor(0.6);
    EXPECT_TRUE(Open("colonies2"));
    EXPECT_EQ(colonies->whickHouse, 2);

    auto* stranger = Engine::GameObject::Create("somebutton")->AddComponent<ButtonColonies2>();
    // Opening the other panel takes colonies2 away, so the check below shows whether the second
    // call opened it anew.
    stranger->OpenColonies1();
    engine.RunFor(0.6);
    // Resets the selection left at 2 by button3, so that the later check for 0 proves that the
    // refused taps did not touch it.
    colonies->whickHouse = 0;
    stranger->OpenColonies2();
    engine.RunFor(0.6);
    EXPECT_FALSE(Open("colonies2")) << "a name that is no slot opens nothing";

    // A slot at the top type: neither its named button nor its box opens the lines.
    colonies->UpgradeTheColonyHouse(1, static_cast<int>(colonies->coloniesList.size()));
    // Slot 1 now has as many levels as there are colony types, so there is nothing left to upgrade
    // to.
    Engine::GameObject::Create("button2")->AddComponent<ButtonColonies2>()->OpenColonies2();
    auto* box = Engine::GameObject::Create("Box")->AddComponent<ColonyItemBoxDisplay>();
    box->colonyId = 1;
    box->OpenColonyUpgradePanel();
    engine.RunFor(0.6);
    EXPECT_FALSE(Open("colonies2"));
    EXPECT_EQ(colonies->whickHouse, 0);
    // The same box pointed at slot 3, which is below the top type, does open the lines; the
    // refusal above was due to the slot.
    box->colonyId = 3;
    box->OpenColonyUpgradePanel();
    engine.RunFor(0.6);
    EXPECT_TRUE(Open("colonies2"));
    EXPECT_EQ(colonies->whickHouse, 3);
}

TEST_F(ColonyPanelTest, TheBoxShowsTheFillOrTheBuildButton) {
    Build();
    const auto* box = panels.navigator->GetScene("colonies")->panelObject->transform()->Find("ColoniesContent/ColonyBox1");
    ASSERT_NE(box, nullptr);
    auto* display = box->gameObject()->GetComponent<ColonyItemBoxDisplay>();
    colonies->UpgradeTheColonyHouse(0, 1);
    auto& slot = colonies->coloniesHouses[0];
    // 2.5 percent of whatever the capacity is, which rounds to the even 2 and not to 3.
    slot.colonyPopulation = slot.colonySpec->colonyCapacity * 0.025;
    display->UpdateView();
    EXPECT_EQ(display->capacityText->text, "2%") << "2.5 % shows 2 %";
    EXPECT_TRUE(display->capacityText->gameObject()->activeSelf());
    EXPECT_FALSE(display->buildNewColonyButtonText->transform()->parent()->gameObject()->activeSelf());

    // Level 0 is a slot without a colony. The display is pointed at it by changing its id, so one
    // view has to switch from the percentage to the build button.
    colonies->coloniesHouses[1].colonyLevel = 0;
    display->colonyId = 1;
    display->UpdateView();
    EXPECT_FALSE(display->capacityText->gameObject()->activeSelf());
    EXPECT_TRUE(display->buildNewColonyButtonText->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(display->buildNewColonyButtonText->text, Ondara::LocalizationFacade::GetText("colony_getnew"));
}

}  // namespace
}  // namespace Testing
