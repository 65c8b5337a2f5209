/*
 * Plays the galaxy map in the full app, by mouse, in two separate sessions. The first grows the
 * colony, opens the map and moves to the Moon, then compares wallet, fleet and gems with their
 * values before the move. The second follows the transition badge through its guide to the map and
 * drags the list. Each session runs a list of steps in order, whose checks store what they see in
 * variables declared outside the game's block, because the game is gone when the expectations run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Engine/Platform/Log.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Interface/Galaxy/GalaxyPanelController.h"
#include "Interface/Galaxy/GalaxyPanelView.h"
#include "Interface/Galaxy/PlanetPopup.h"
#include "Interface/Hud/WarningNotif.h"
#include "Interface/Info/InfoPanelManager.h"
#include "PlaySteps.h"
#include "support/TempDir.h"

namespace {

using namespace Testing;

// Asked for anew at each use and not kept, since moving to another planet reloads the game scene.
// Null while there is no map controller.
Ondara::GalaxyPanelController* Map() { return Ondara::GalaxyPanelController::Instance; }

// The map's cell of a planet while it is in sight.
Ondara::GalaxyPanelView* Cell(int planet) {
    // The list runs from the farthest planet at the top down to planet 0 in the last row, so the
    // index is turned round: with 10 rows the Moon, planet 1, is row 8. The cast keeps a null cell
    // null, so callers have to check the result.
    Ondara::GalaxyPanelController* map = Map();
    if (map == nullptr || !map->scroller) return nullptr;
    const int row = static_cast<int>(map->PanelData.size()) - 1 - planet;
    return dynamic_cast<Ondara::GalaxyPanelView*>(map->scroller->GetCellViewAtDataIndex(row));
}

// Every colony slot gets a big colony, full of astronauts.
void GrowColonies() {
    // The upgrade comes first because the population is filled up to the capacity of the colony's
    // spec, which is read after it. The reference makes the change land in the manager's own
    // colony and not in a copy.
    auto* colonies = Ondara::GameColoniesManager::Instance;
    for (int slot = 0; slot < 4; ++slot) {
        colonies->UpgradeTheColonyHouse(slot, 6);
        auto& colony = colonies->GetColony(slot);
        colony.colonyPopulation = colony.colonySpec->colonyCapacity;
    }
}

// A null object gives a default rectangle, so the caller does not have to check for it first.
Engine::ScreenRect RectOf(Engine::GameObject* object) {
    return object != nullptr ? Engine::RectTransform::Of(object)->screenRect() : Engine::ScreenRect{};
}

// The first planet's colony grows until its value reaches the second planet's
// requirement; the map opens from the HUD, a tap on the Moon opens its card,
// and the pass button moves the colony: the game scene reloads on the Moon
// with a fresh wallet and fleet, and the gems come along.
TEST(GalaxyPlay, TheColonyReachesTheMoonOnTheMapAndMovesThereKeepingItsGems) {
    TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "galaxy-play";
    std::filesystem::create_directories(shots);
    double required = 0, valueReached = 0, gemsBefore = 0;
    bool mapOpen = false, popupOpen = false, passActive = false;
    int fleetLevelBefore = -1;
    int mapIndexAfter = -1, storedMapAfter = -1, fleetLevelAfter = -1;
    double moneyAfter = -1, gemsAfter = -1;
    {
        // The game lives in its own block inside the lifetime of the temporary folder, so it is
        // destroyed before the log is closed and before the folder goes.
        PlayedGame game(data, shots);
        // The first two steps get past the policy with a tap at a fixed point, given as a
        // rectangle of one by one. A step's name is also the name of its screenshot, which the end
        // of the test looks for.
        std::vector<PlayStep> steps = {
            {"31-policy", 2.5, {}, {}},
            {"32-accepted", 0.5, [] { Tap({270, 690, 1, 1}); }, {}},
            {"33-colony-grown", 1.5,
             [&] {
                 // Two million in the wallet makes the fresh start visible later, when less than
                 // 1000 must be left. The gems are noted after the 40 are added, and the fleet
                 // level after its upgrade, so both are the values from just before the move.
                 auto* wallet = Ondara::AnimalCreator::Instance;
                 wallet->moneyNum = 2e6;
                 wallet->AddGem(40, std::nullopt);
                 gemsBefore = wallet->diamondNum;
                 Ondara::ShippingManager::Instance->SpotUpgrader(0, 4);
                 fleetLevelBefore = Ondara::ShippingManager::Instance->carSpotList[0]->carLevel;
                 GrowColonies();
             },
             [&] {
                 // Entry 1 is the Moon. Both values are read in the check, after the grown
                 // colonies have run for a while, and compared at the end of the test.
                 required = Ondara::Planets::PlanetDataController::Instance->planets[1].requiredColonyValue;
                 valueReached = Ondara::AnimalCreator::Instance->FarmValue();
             }},
            {"34-galaxy-map", 1.6, [] { Tap(HudRect("TopHud/Galaxy")); }, [&] { mapOpen = Map()->IsGalaxyPanelOpen(); }},
            {"35-planet-popup", 0.8,
             [] {
                 // The cell exists while its row is in sight, so this needs the map opened by the
                 // step before. On null the ASSERT leaves this lambda without a tap.
                 Ondara::GalaxyPanelView* moon = Cell(1);
                 ASSERT_NE(moon, nullptr) << "the Moon's cell is in sight";
                 Tap(RectOf(moon->node.Get()));
             },
             [&] {
                 // The button must be both visible and clickable, as a button can be shown while
                 // it does not accept a tap.
                 Ondara::PlanetPopup* popup = Map()->planetPopup.Get();
                 popupOpen = popup->isOpen();
                 passActive = popup->planetPassButton->interactable() && popup->planetPassButton->gameObject()->activeSelf();
             }},
            {"36-passing", 1.0, [] { Tap(RectOf(Map()->planetPopup->planetPassButton->gameObject())); }, {}},
            {"37-on-the-moon", 7.0, {}, [&] {
                 // Everything is fetched again through the Instance pointers, because the scene
                 // has been reloaded since the earlier steps and pointers from before may no
                 // longer hold. The map is read twice, from the running game and from the
                 // database, to show that the move was saved too.
                 mapIndexAfter = Ondara::StoryManager::Instance->mapIndex;
                 storedMapAfter = Ondara::Storage::LocalDatabase::Instance->GetInt(Ondara::Storage::LocalData::Map);
                 moneyAfter = Ondara::AnimalCreator::Instance->moneyNum;
                 gemsAfter = Ondara::AnimalCreator::Instance->diamondNum;
                 fleetLevelAfter = Ondara::ShippingManager::Instance->carSpotList[0]->carLevel;
             }},
            {"38-end", 0.1, {}, {}},
        };
        ASSERT_EQ(RunPlay(game.host, game.source, PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);
        game.app.Shutdown(true);
    }
    Engine::Log::CloseFile();
    EXPECT_GE(valueReached, required) << "the colony's value reaches the Moon's requirement";
    EXPECT_TRUE(mapOpen) << "a click on the HUD's galaxy pill opens the map";
    EXPECT_TRUE(popupOpen) << "a click on the Moon opens its card";
    EXPECT_TRUE(passActive) << "with the pass button active";
    EXPECT_EQ(mapIndexAfter, 1) << "the scene reloaded on the Moon";
    EXPECT_EQ(storedMapAfter, 1);
    EXPECT_LT(moneyAfter, 1000) << "the wallet starts afresh";
    EXPECT_LT(fleetLevelAfter, fleetLevelBefore) << "and so does the fleet";
    // An exact match: the move neither costs gems nor adds any.
    EXPECT_DOUBLE_EQ(gemsAfter, gemsBefore) << "the gems come along";
    for (const char* name : {"34-galaxy-map.png", "35-planet-popup.png", "37-on-the-moon.png"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
    }
}

// A new player past the tutorial: the transition badge leads to the guide,
// whose button shows the map with the Moon pointed at; a drag up the list
// shows the planets beyond reach under their veil.
TEST(GalaxyPlay, TheTransitionBadgeLeadsThroughTheGuideToTheMapAndADragShowsThePlanetsBeyond) {
    TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "galaxy-play";
    std::filesystem::create_directories(shots);
    bool badgeShown = false, guideShown = false, mapShown = false, guided = false;
    float scrollBefore = 0, scrollAfter = 0;
    bool infoShown = false;
    {
        PlayedGame game(data, shots);
        // Found by the check of one step and used by the action and check of the next, so it is
        // declared outside them. No scene reload comes between, so the pointer can be kept.
        Engine::GameObject* guide = nullptr;
        std::vector<PlayStep> steps = {
            {"41-policy", 2.5, {}, {}},
            {"42-accepted", 0.5, [] { Tap({270, 690, 1, 1}); }, {}},
            // The rail takes badges once the first seconds of the cloud-save check are over.
            {"43-settled", 4.5, {}, {}},
            {"43-badge", 1.0, [] { GrowColonies(); },
             [&] { badgeShown = Ondara::NotifManager::Instance->NotifChecker("transitionwarning"); }},
            {"44-transition-guide", 1.5, [] { Tap(HudRect("NotificationRail/transitionwarning")); },
             [&] {
                 // The guide must lie over a map that is already open, which is why both are asked
                 // for.
                 guide = Ondara::WarningNotif::Instance->planetChangePanel.Get();
                 guideShown = guide->activeSelf() && Map()->IsGalaxyPanelOpen();
             }},
            {"45-guide-to-the-moon", 1.0,
             [&] { Tap(RectOf(guide->transform()->Find("Card/GoButton")->gameObject())); },
             [&] {
                 // The button must do two things, hide the guide and leave the map up. The scroll
                 // position is noted here, before the drag, as the value to compare with.
                 mapShown = !guide->activeSelf() && Ondara::WarningNotif::Instance->galaxyParentUI->activeSelf();
                 guided = Map()->planetPopup->OpenedFromNotif;
                 scrollBefore = Map()->scroller->scrollPosition();
             }},
            {"46-dragging", 0.2,
             [] {
                 // The drag is spread over two steps: button down at 300, on to 420, then to 700
                 // in this step's check, with the release in the next step. The list thus sees the
                 // pointer move over several frames with the button held.
                 PushMouse(SDL_MOUSEBUTTONDOWN, 270, 300);
                 PushMotion(270, 420);
             },
             [] { PushMotion(270, 700); }},
            {"47-beyond-reach", 1.5, [] { PushMouse(SDL_MOUSEBUTTONUP, 270, 700); },
             [&] { scrollAfter = Map()->scroller->scrollPosition(); }},
            {"48-colony-value-info", 1.0,
             [] { Tap(RectOf(Map()->galaxyUI[1]->transform()->Find("TopBar/InfoButton")->gameObject())); },
             [&] {
                 // The panel is judged by its scale and not by an active flag: a width scale of 0
                 // means it is hidden.
                 const Ondara::InfoPanelManager* info = Ondara::InfoPanelManager::Instance;
                 infoShown = info != nullptr && info->infoPanelDisplay && info->infoPanelDisplay->transform()->localScale().x > 0;
             }},
            {"49-end", 0.1, {}, {}},
        };
        ASSERT_EQ(RunPlay(game.host, game.source, PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);
        game.app.Shutdown(true);
    }
    Engine::Log::CloseFile();
    EXPECT_TRUE(badgeShown) << "the colony value raised the transition badge";
    EXPECT_TRUE(guideShown) << "its badge opened the guide over the map";
    EXPECT_TRUE(mapShown) << "the guide's button handed over to the map";
    EXPECT_TRUE(guided) << "with the Moon's card set to point at its pass button";
    // The pointer travels 400 down and the position must fall by more than half of that: from 1000
    // it has to end below 800. A lower position means rows nearer the top, where the farther
    // planets are.
    EXPECT_LT(scrollAfter, scrollBefore - 200) << "a drag down the screen shows the planets above";
    EXPECT_TRUE(infoShown) << "the top bar's info button explains the colony value";
    for (const char* name : {"44-transition-guide.png", "45-guide-to-the-moon.png", "47-beyond-reach.png", "48-colony-value-info.png"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
    }
}

}  // namespace
