/*
 * Tests the planet card and the transition guide on top of the galaxy map. Card tests either pass
 * a planet's data to OpenPanel, which lets them choose the requirement, or tap a cell, which also
 * applies the map's rule on reachable planets. Guide tests show the guide's panel through
 * WarningNotif, then click or close it and look at the map, the finger and the flag that the guide
 * leaves for the card. Texts are compared in English, so the fixture selects that language before
 * the scene exists.
 */
#include "Economy/Planets/StoryManager.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "Interface/Galaxy/GalaxyFixture.h"
#include "Interface/Galaxy/GalaxyIcons.h"
#include "Interface/Galaxy/MeshImage.h"
#include "Interface/Galaxy/TransitionGuideDisplay.h"
#include "Interface/Hud/MainUIController.h"
#include "Interface/Hud/WarningNotif.h"
#include "Tasks/Tutorial/TutorialManager.h"

namespace Testing {
namespace {

using Ondara::PlanetPopup;
using Ondara::TransitionGuideDisplay;

// The map in English, its tables loaded before the scene is built.
class PlanetPopupTest : public GalaxyMapTest {
protected:
    // The order matters: the string tables are loaded and English is selected before the base
    // class builds the HUD, so that texts written during the build are already in the expected
    // language.
    void SetUp() override {
        auto& tables = Engine::Localization::LocalizationSettings::Current();
        const auto ready = tables.InitializationOperation();
        // Loading is asynchronous, so frames are run until it reports done. If the limit of 5
        // passes first, the assertion ends the setup.
        ASSERT_TRUE(engine.RunUntil([&ready] { return ready->IsDone(); }, 5));
        tables.SetSelectedLocale(tables.GetLocale("en"));
        GalaxyMapTest::SetUp();
        save = Engine::GameObject::Create("SaveManagerScript")->AddComponent<Ondara::SaveManagerScript>();
    }

    // Returns a copy, so a test can change the requirement without altering the map's own data.
    // The index must lie within PanelData, as it is not checked.
    Ondara::Planets::PlanetData Planet(int index) const { return map->PanelData[static_cast<std::size_t>(index)]; }
    TransitionGuideDisplay& Guide() const {
        return *Ondara::WarningNotif::Instance->planetChangePanel->GetComponent<TransitionGuideDisplay>();
    }

    // Its IsPlanetChanging flag shows whether a move to another planet has begun.
    Ondara::SaveManagerScript* save = nullptr;
};

TEST_F(PlanetPopupTest, TheCardOfTheNextPlanetTellsItsMineralAndRequirement) {
    OpenMap();
    Popup().OpenPanel({}, Planet(1));
    EXPECT_EQ(Popup().planetName->text, "MOON");
    // The card counts planets from one, so index 1 reads as 2.
    EXPECT_EQ(Popup().planetIndex->text, "2");
    EXPECT_EQ(Popup().mineralNameText->text, "HELIUM");
    EXPECT_EQ(Popup().mineralDescriptionText->text, "Light gas from lunar dust.");
    EXPECT_EQ(Popup().mineralValueText->text, "Mineral value: 5");
    EXPECT_EQ(Popup().requiredColonyValueText->text, "100,000");
    EXPECT_EQ(Popup().mineralImage->sprite, Planet(1).mineralSprite);
    EXPECT_TRUE(Popup().planetPassButton->gameObject()->activeSelf());
    EXPECT_FALSE(Popup().completionTick->activeSelf());
    EXPECT_NE(Popup().planetPicture->mesh, nullptr) << "the card shows the planet";
}

TEST_F(PlanetPopupTest, TheTopBarNamesThePlanetTheColonyStandsOn) {
    OpenMap();
    // Found by its path of object names, so renaming or moving one of these objects breaks the
    // lookup.
    Engine::Transform* label = map->galaxyUI[1]->transform()->Find("TopBar/CurrentPlanet/Name");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject()->GetComponent<Engine::UIText>()->text, "TERRA");
}

TEST_F(PlanetPopupTest, ThePassButtonWakesAtTheRequirementAndNotOneUnitBelow) {
    OpenMap();
    // belowBy is added to the requirement, which leaves the colony value one unit short in the
    // first row and exactly equal in the second. Equality must be enough to wake the button. The
    // sprites are checked too, since they change together with the button's state.
    const struct {
        double belowBy;
        bool active;
        const char* button;
        const char* money;
    } table[] = {{1, false, Ondara::GalaxyIcons::PASS_DISABLED, Ondara::GalaxyIcons::MONEY_DISABLED},
                 {0, true, Ondara::GalaxyIcons::PASS_ACTIVE, Ondara::GalaxyIcons::MONEY_ACTIVE}};
    for (const auto& row : table) {
        Ondara::Planets::PlanetData moon = Planet(1);
        moon.requiredColonyValue = SetColonyValue() + row.belowBy;
        Popup().OpenPanel({}, moon);
        EXPECT_EQ(Popup().planetPassButton->interactable(), row.active) << row.belowBy;
        EXPECT_EQ(Popup().planetPassButton->GetComponent<Engine::Image>()->sprite, row.button);
        EXPECT_EQ(Popup().planetPassMoney->sprite, row.money);
    }
}

TEST_F(PlanetPopupTest, APassedPlanetsCardShowsTheTickAndAFullBarWithoutAPassButton) {
    database->Set(LocalData::Map, 2);
    Ondara::StoryManager::Instance->mapIndex = 2;
    OpenMap();
    Cell(1)->OpenPopup();
    EXPECT_TRUE(Popup().closeOverlay->activeSelf()) << "a passed planet opens its card";
    EXPECT_TRUE(Popup().completionTick->activeSelf());
    // A reached planet has a full bar whatever its requirement, and the percentage text gives way
    // to the tick.
    EXPECT_FLOAT_EQ(Popup().progressBar->percentage, 100);
    EXPECT_FALSE(Popup().progressBar->sliderText->activeSelf());
    EXPECT_FALSE(Popup().planetPassButton->gameObject()->activeSelf());
}

TEST_F(PlanetPopupTest, TheCardGrowsOutOfThePlanetToTheCentreAndShrinksBackThere) {
    OpenMap();
    // Kept before the card opens, because both the start and the end of the animation are compared
    // with it.
    const Engine::Vector3 node = Cell(1)->node->transform()->position();
    Cell(1)->OpenPopup();
    // No frame has run yet, so the card must be placed on the planet with zero size within the
    // call itself; otherwise it would flash at its old place for a frame.
    EXPECT_FLOAT_EQ(Popup().transform()->localScale().x, 0);
    EXPECT_FLOAT_EQ(Popup().transform()->position().x, node.x);
    engine.RunFor(0.35);
    EXPECT_FLOAT_EQ(Popup().transform()->localScale().x, PlanetPopup::OPEN_SCALE);
    EXPECT_NEAR(Popup().transform()->localPosition().x, 0, 1e-3);
    EXPECT_NEAR(Popup().transform()->localPosition().y, 0, 1e-3);
    Popup().ClosePanel();
    EXPECT_FALSE(Popup().closeOverlay->activeSelf());
    EXPECT_EQ(Played("sceneback1"), 1);
    engine.RunFor(0.25);
    EXPECT_FLOAT_EQ(Popup().transform()->localScale().x, 0);
    EXPECT_NEAR(Popup().transform()->position().x, node.x, 1e-3);
    EXPECT_NEAR(Popup().transform()->position().y, node.y, 1e-3);
}

TEST_F(PlanetPopupTest, PassingChecksTheRequirementAgainAndOnlyThenStartsTheMove) {
    OpenMap();
    Ondara::Planets::PlanetData moon = Planet(1);
    // The requirement is set to exactly the present colony value, so any drop in income makes it
    // fall short.
    moon.requiredColonyValue = SetColonyValue();
    Popup().OpenPanel({}, moon);
    ASSERT_TRUE(Popup().planetPassButton->interactable());
    wallet->moneyPerSec = 1;  // the colony value falls after the card was filled
    // The button was active when the card was filled, so this call is what a press on an outdated
    // card does. The requirement has to be compared again here, and on failure the card must also
    // refresh its button.
    Popup().PassPlanet();
    EXPECT_EQ(Played("lowfunds"), 1);
    EXPECT_FALSE(save->IsPlanetChanging) << "no move";
    EXPECT_FALSE(Popup().planetPassButton->interactable()) << "the card shows the new state";
    EXPECT_TRUE(map->IsGalaxyPanelOpen());

    // Restores income and astronauts, and with them the first colony value. The card is not opened
    // again, so the second attempt works on the data it already holds.
    SetColonyValue();
    Popup().PassPlanet();
    EXPECT_TRUE(save->IsPlanetChanging);
    EXPECT_EQ(Ondara::StoryManager::Instance->changeIndex, 1);
    EXPECT_FALSE(map->IsGalaxyPanelOpen()) << "the move closes the map";
    EXPECT_FALSE(Popup().closeOverlay->activeSelf()) << "and the card";
}

TEST_F(PlanetPopupTest, TheOverlayClosesTheCardOnlyOnceTheTutorialsLockedPhaseIsOver) {
    auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<Ondara::Tasks::Tutorial::TutorialManager>();
    tutorial->currentTutorialIndex = 3;
    OpenMap();
    Cell(1)->OpenPopup();
    engine.RunFor(0.4);
    auto* overlay = Popup().closeOverlay->GetComponent<Ondara::CloseOverlay>();
    overlay->ClosePopups();
    // Closing takes less than 0.3 s, so a card that is still open after this wait was really kept
    // open and is not just midway through shrinking.
    engine.RunFor(0.3);
    EXPECT_TRUE(Popup().isOpen()) << "locked phase";
    tutorial->currentTutorialIndex = 9;
    overlay->ClosePopups();
    engine.RunFor(0.3);
    EXPECT_FALSE(Popup().isOpen());
}

TEST(TransitionGuideTextsTest, TheGuideWritesTheNextPlanetAndTheWholeIncomeMultiple) {
    // The multiple is next / current with the fraction cut off, not rounded: 2.9 / 1 gives 2, and
    // 29.999 / 10 also gives 2. A current value of 0 must give 0, as there is nothing to divide
    // by.
    const struct {
        double current, next;
        int multiple;
    } table[] = {{1, 2.9, 2}, {2, 5, 2}, {3, 9, 3}, {10, 29.999, 2}, {0, 5, 0}};
    for (const auto& row : table) {
        EXPECT_EQ(TransitionGuideDisplay::IncomeMultiple(row.current, row.next), row.multiple) << row.current << " -> " << row.next;
    }
}

TEST_F(PlanetPopupTest, TheGuidePresentsTheMoonWithItsRichTexts) {
    Ondara::WarningNotif::Instance->planetChangePanel->SetActive(true);
    // The texts are read after a frame has run with the panel active.
    engine.Step();
    TransitionGuideDisplay& guide = Guide();
    EXPECT_EQ(guide.planetNameText->text, "Next planet: <font-weight=900><size=36><color=#FCEE21>MOON</color></font-weight></size>");
    EXPECT_EQ(guide.mineralValueIncreaseText->text, "Its mineral is worth x2 more!");
    EXPECT_EQ(guide.incomeText->text, "<font-weight=900><size=193>x2</font-weight></size><br>income");
    // Searching backwards from position 0 can match just at the very start, so this is a prefix
    // test. The number after it depends on the wallet and is left open.
    EXPECT_EQ(guide.colonyValueText->text.rfind("Colony value: ", 0), 0u) << guide.colonyValueText->text;
}

TEST_F(PlanetPopupTest, TheGuideKeepsOneCopyOfTheNextPlanetAndDropsItWhenHidden) {
    Engine::GameObject* panel = Ondara::WarningNotif::Instance->planetChangePanel.Get();
    // The second round would find two children if hiding the panel had left the first copy behind.
    for (int shown = 0; shown < 2; ++shown) {
        panel->SetActive(true);
        engine.Step();
        ASSERT_TRUE(Guide().planet);
        EXPECT_EQ(Guide().planetParent->childCount(), 1) << "one copy, however often it is shown";
        EXPECT_NE(Guide().planet.Get(), Ondara::GalaxyPlanetController::Instance->GetPlanet(1)) << "a copy, not the map's model";
        panel->SetActive(false);
        // The copy's removal is checked after a frame, once the hidden panel has had time to clean
        // up.
        engine.Step();
        EXPECT_FALSE(Guide().planet);
        EXPECT_EQ(Guide().planetParent->childCount(), 0);
    }
    // Index 2 is the third planet. The panel can still be activated there, but it must not make a
    // copy.
    Ondara::StoryManager::Instance->mapIndex = 2;
    panel->SetActive(true);
    engine.Step();
    EXPECT_FALSE(Guide().planet) << "from the third planet on there is no guide";
}

TEST_F(PlanetPopupTest, OnTheFirstPlanetTheGuidesButtonPointsTheFingerAtTheMoon) {
    auto* finger = Engine::GameObject::Create("Finger")->AddComponent<RecordingFinger>();
    // Despite its name, this call leads to an open map with the guide's panel over it; the 0.2 s
    // give the list time to create its cells.
    Ondara::WarningNotif::Instance->TransitionWarningClose();
    engine.RunFor(0.2);
    Engine::GameObject* panel = Ondara::WarningNotif::Instance->planetChangePanel.Get();
    ASSERT_TRUE(panel->activeSelf());
    Guide().Click();
    engine.Step();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(Ondara::WarningNotif::Instance->galaxyParentUI->activeSelf());
    ASSERT_EQ(finger->shown.size(), 1u);
    EXPECT_EQ(finger->shown[0].parent.Get(), Cell(1)->planetRectTransform->gameObject());
    EXPECT_FLOAT_EQ(finger->shown[0].positionDelta.x, 75);
    // This flag links the two steps of the tutorial: the finger first points at the Moon's cell,
    // and when the card is then opened, the flag makes it point at the pass button.
    EXPECT_TRUE(Popup().OpenedFromNotif);
    EXPECT_FALSE(Guide().planet);
}

TEST_F(PlanetPopupTest, WithoutTheMoonsCellInSightTheGuideLogsAndShowsNoFinger) {
    auto* finger = Engine::GameObject::Create("Finger")->AddComponent<RecordingFinger>();
    Ondara::WarningNotif::Instance->TransitionWarningClose();
    engine.RunFor(0.2);
    // The Moon is in row 18, so a jump to row 0 takes its cell out of sight and the guide has
    // nothing to point at.
    map->scroller->JumpToDataIndex(0);
    Guide().Click();
    engine.Step();
    EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR, "Moon view is null!"));
    EXPECT_TRUE(finger->shown.empty());
    // The flag must stay down when no finger was shown, or the next tap on a card would start the
    // second half of a guide that never began.
    EXPECT_FALSE(Popup().OpenedFromNotif);
}

TEST_F(PlanetPopupTest, OnTheSecondPlanetTheGuideOnlyHandsOverToTheMap) {
    auto* finger = Engine::GameObject::Create("Finger")->AddComponent<RecordingFinger>();
    // The player already stands on the Moon, so the click must close the guide and leave the map
    // open without a finger or a flag.
    database->Set(LocalData::Map, 1);
    Ondara::StoryManager::Instance->mapIndex = 1;
    Ondara::WarningNotif::Instance->TransitionWarningClose();
    engine.RunFor(0.2);
    Guide().Click();
    engine.Step();
    EXPECT_FALSE(Ondara::WarningNotif::Instance->planetChangePanel->activeSelf());
    EXPECT_TRUE(Ondara::WarningNotif::Instance->galaxyParentUI->activeSelf());
    EXPECT_TRUE(finger->shown.empty());
    EXPECT_FALSE(Popup().OpenedFromNotif);
}

TEST_F(PlanetPopupTest, ClosingTheGuideLeadsBackToTheColony) {
    Ondara::WarningNotif::Instance->TransitionWarningClose();
    engine.RunFor(0.2);
    ASSERT_TRUE(map->IsGalaxyPanelOpen());
    // No frame is run after this call, so the guide, the map and the HUD all have to change within
    // it.
    Guide().CloseScene();
    EXPECT_FALSE(Ondara::WarningNotif::Instance->planetChangePanel->activeSelf());
    EXPECT_FALSE(map->IsGalaxyPanelOpen());
    EXPECT_TRUE(Ondara::MainUIController::Instance->hudUi->activeSelf());
}

}  // namespace
}  // namespace Testing
