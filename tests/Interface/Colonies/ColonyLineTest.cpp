#include "Economy/EconomyFixture.h"
#include "Economy/Widgets/UiWrite.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Colonies/ColoniesLineButton.h"
#include "Interface/Colonies/ColoniesLineObjs.h"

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
    research->hIncreaseAllMiningSitesCapacityByRate = 1.5;
    line->UpdateTheLine();
    EXPECT_EQ(line->backUpCapacity, 20);
    EXPECT_EQ(Ondara::UiWrite::GetText(line->colonyCapacity),
              "<color=#666666>" + Ondara::LocalizationFacade::GetText("colony_space") + "</color> 30");
}

}  // namespace
}  // namespace Testing
