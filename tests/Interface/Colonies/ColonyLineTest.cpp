/*
 * Checks two details of a single colony purchase line: the capacity text includes the researched
 * bonus, and hiding the buy button stops the shine on it. The objects are made by hand on a
 * started economy, without the colony panels around them.
 */
#include "Economy/EconomyFixture.h"
#include "Economy/Widgets/UiWrite.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Colonies/ColoniesLineButton.h"
#include "Interface/Colonies/ColoniesLineObjs.h"
#include "Interface/Components/Shiner.h"

namespace Testing {
namespace {

class ColonyLineTest : public EconomyTest {};

TEST_F(ColonyLineTest, AColonyLineShowsTheResearchedRoom) {
    BuildAndStart();
    Engine::GameObject* object = Engine::GameObject::Create("Line");
    auto* line = object->AddComponent<Ondara::ColoniesLineObjs>();
    line->colonyCapacity = Ondara::UiWrite::CreateText("Capacity", object->transform());
    line->colonyButton = Engine::GameObject::Create("Buy", object->transform())->AddComponent<Ondara::ColoniesLineButton>();
    line->colonyButton->lineNum = 2;
    // The bonus goes into the shown text alone: backUpCapacity keeps the plain 20, while the label
    // reads 20 * 1.5 = 30.
    research->hIncreaseAllMiningSitesCapacityByRate = 1.5;
    line->UpdateTheLine();
    EXPECT_EQ(line->backUpCapacity, 20);
    EXPECT_EQ(Ondara::UiWrite::GetText(line->colonyCapacity),
              "<color=#666666>" + Ondara::LocalizationFacade::GetText("colony_space") + "</color> 30");
}

TEST_F(ColonyLineTest, AHiddenLineButtonStopsItsShine) {
    BuildAndStart();
    Engine::GameObject* button = Engine::GameObject::Create("Buy");
    button->AddComponent<Ondara::ColoniesLineButton>();
    Ondara::Shiner* shine = Ondara::Shiner::MakeItShiny(button, 0.25f, 135, 1, 0.2f, 0.2f, 1, 1, 1);
    ASSERT_NE(shine, nullptr);
    // No frame runs before the check, so the hiding itself must clear the flag.
    button->SetActive(false);
    EXPECT_FALSE(shine->play);
}

}  // namespace
}  // namespace Testing
