/*
 * Plays the running game through its desktop host: scripted clicks open panels and buy things, and
 * the tests compare levels, money and gems before and after. Each test lists its steps as a name,
 * a time to play, an action at the start and an action at the end, and RunPlay carries them out in
 * order. The actions share results through locals captured by reference, so the checks come after
 * RunPlay has returned. Several tests first give the wallet a known amount, so that a purchase
 * succeeds whatever a new game starts with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "App/GameApp.h"
#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Silo/GameSiloManager.h"
#include "Economy/Views/ColonyLineView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/UI/Slider.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Interface/Info/InfoPanelDisplay.h"
#include "Interface/Info/InfoPanelManager.h"
#include "Interface/Research/EpicResearchButton.h"
#include "Interface/Research/ResearchCellView.h"
#include "Interface/Research/ResearchPanelController.h"
#include "Interface/Research/SpaceRocketCellView.h"
#include "Interface/Research/SpaceRocketPanelController.h"
#include "Engine/World/Camera.h"
#include "Engine/World/Collider.h"
#include "PlaySteps.h"
#include "SteppedTimer.h"
#include "support/TempDir.h"

namespace {

using namespace Testing;

constexpr int GAME_FRAMES_PER_DRAWN_FRAME = PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME;

// Gives the view that the list has for a row of data, or null when there is no controller, no
// list, no view at that index or a view of another type. Indexes count from zero over the data,
// not over the rows on screen.
Ondara::ResearchCellView* ShownRow(Ondara::ResearchPanelController* controller, int dataIndex) {
    if (controller == nullptr || !controller->list) return nullptr;
    return dynamic_cast<Ondara::ResearchCellView*>(controller->list->GetCellViewAtDataIndex(dataIndex));
}

// Falls back to a default rectangle when the row or its button is missing, so a caller that must
// know the row is there checks ShownRow first, as the buying step does.
Engine::ScreenRect BuyButtonRect(Ondara::ResearchPanelController* controller, int dataIndex) {
    Ondara::ResearchCellView* view = ShownRow(controller, dataIndex);
    if (view == nullptr || !view->researchButton) return {};
    return Engine::RectTransform::Of(view->researchButton->gameObject())->screenRect();
}

TEST(PanelPlay, TheResearchPanelBuysALevelWithAClickAndShowsBothTabs) {
    // Declared outside the block below, so the folder outlives the game that is given it. The same
    // layout is used in each test here: folder, then game, then log file, taken down in the
    // opposite order to their need for one another.
    TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "panel-play";
    std::filesystem::create_directories(shots);
    {
        PlayedGame game(data, shots);
        Ondara::App::GameApp& app = game.app;

        double moneyBefore = 0;
        double moneyAfter = 0;
        // The starting values make the checks fail if the buying step never runs: -1 is not -1 +
        // 1, and 0 is not less than 0.
        int levelBefore = -1;
        int levelAfter = -1;
        std::shared_ptr<Ondara::ResearchData> bought;
        // An empty pair of braces means no action at that end of the step. The name also names the
        // picture: "03-research-open" is looked for below as 03-research-open.png. Steps depend on
        // the ones before them, because a panel opened in one is still open in the next.
        std::vector<PlayStep> steps = {
            {"01-policy", 2.5, {}, {}},
            {"02-accepted", 0.5, [] { Tap({270, 690, 1, 1}); }, [] { Ondara::AnimalCreator::Instance->moneyNum = 5000; }},
            {"03-research-open", 0.8, [] { Tap(HudRect("BottomHud/BottomBar/ResearchButton")); }, {}},
            {"04-research-bought", 0.6,
             [&] {
                 Ondara::ResearchCellView* row = ShownRow(Ondara::BasicResearchPanelController::Instance, 0);
                 ASSERT_NE(row, nullptr);
                 // The data is kept rather than the view, so the closing action reads the same
                 // research again without asking the list for its cell.
                 bought = row->researchData;
                 // Money and level are read before the tap, since the tap is what changes them;
                 // the closing action reads both again once the step's time has passed.
                 moneyBefore = Ondara::AnimalCreator::Instance->moneyNum;
                 levelBefore = bought->ResearchModel->currentResearchNum;
                 Tap(BuyButtonRect(Ondara::BasicResearchPanelController::Instance, 0));
             },
             [&] {
                 levelAfter = bought->ResearchModel->currentResearchNum;
                 moneyAfter = Ondara::AnimalCreator::Instance->moneyNum;
             }},
            {"05-epic-tab", 0.8, [] { Tap(PanelRect("research", "ResearchContent/EpicTab")); }, {}},
            {"06-solar-panels", 0.8, [] { Ondara::GameSceneManager::Instance->SceneOpener("build silo", 0, true); }, {}},
            {"07-end", 0.1, {}, {}},
        };
        // A result other than 0 ends the test here, because the values compared below would then
        // not come from a finished play.
        ASSERT_EQ(RunPlay(game.host, game.source, GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);

        EXPECT_EQ(levelAfter, levelBefore + 1) << "a click on the buy button raises the level";
        EXPECT_LT(moneyAfter, moneyBefore) << "and spends the money";
        app.Shutdown(true);
    }
    // The log is closed after the game's block has ended, so whatever the game does while it is
    // being destroyed still comes before the closing.
    Engine::Log::CloseFile();
    // The policy steps and the closing step are left out of this list; just the pictures of the
    // panels must exist.
    for (const char* name : {"03-research-open.png", "04-research-bought.png", "05-epic-tab.png", "06-solar-panels.png"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
    }
}

// Goes through two panels: a slot box in "colonies" opens "colonies2" with the colony types for
// that slot, and a line's button there builds its type on the slot.
TEST(PanelPlay, TheColonyPagesBuildABiggerColonyOnASlotWithClicks) {
    TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "panel-play";
    std::filesystem::create_directories(shots);
    {
        PlayedGame game(data, shots);
        Ondara::App::GameApp& app = game.app;

        // Both levels start at -1 and both amounts at 0, so a play that skips the building step
        // fails the "greater" and "less" checks instead of passing them.
        int levelBefore = -1;
        int levelAfter = -1;
        double moneyBefore = 0;
        double moneyAfter = 0;
        bool linesOpened = false;
        // Reads the level afresh at each call. The slots count from 0 and the boxes on the panel
        // from 1, so ColonyBox1, tapped below, is coloniesHouses[0].
        const auto slotLevel = [] { return Ondara::GameColoniesManager::Instance->coloniesHouses[0].colonyLevel; };
        std::vector<PlayStep> steps = {
            {"11-policy", 2.5, {}, {}},
            {"12-accepted", 0.5, [] { Tap({270, 690, 1, 1}); }, [] { Ondara::AnimalCreator::Instance->moneyNum = 1e7; }},
            {"13-colonies-open", 0.8, [] { Ondara::GameSceneManager::Instance->SceneOpener("colonies", 0, true); }, {}},
            {"14-colony-lines", 0.8, [&] {
                 // The level is taken before the slot is even opened, so it holds the state before
                 // anything could be built there.
                 levelBefore = slotLevel();
                 Tap(PanelRect("colonies", "ColoniesContent/ColonyBox1"));
             },
             [&] { linesOpened = Ondara::GameSceneManager::Instance->CheckSceneOpen("colonies2"); }},
            {"15-colony-built", 0.8,
             [&] {
                 moneyBefore = Ondara::AnimalCreator::Instance->moneyNum;
                 // The list can hold empty handles and lines that are switched off, so the first
                 // active line is searched for. The break keeps it to one tap and so to one
                 // purchase.
                 for (const auto& line : Ondara::GameColoniesManager::Instance->sliderLineObjsList) {
                     if (!line || !line->gameObject()->activeInHierarchy()) continue;
                     Tap(Engine::RectTransform::Of(line->colonyButton->gameObject())->screenRect());
                     break;
                 }
             },
             [&] {
                 levelAfter = slotLevel();
                 moneyAfter = Ondara::AnimalCreator::Instance->moneyNum;
             }},
            {"16-end", 0.1, {}, {}},
        };
        ASSERT_EQ(RunPlay(game.host, game.source, GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);

        EXPECT_TRUE(linesOpened) << "a tap on a slot box opens the colony types";
        // Asks for a higher level, not for exactly one more: the colony type on the first shown
        // line decides how far the slot rises.
        EXPECT_GT(levelAfter, levelBefore) << "a tap on a line's button builds it on the slot";
        EXPECT_LT(moneyAfter, moneyBefore) << "and charges for it";
        app.Shutdown(true);
    }
    Engine::Log::CloseFile();
    for (const char* name : {"13-colonies-open.png", "14-colony-lines.png", "15-colony-built.png"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
    }
}

// Where the tap area of a world tag shows in the window.
Engine::ScreenRect WorldRect(const std::string& tag) {
    // No object with the tag gives a default rectangle.
    Engine::GameObject* area = Engine::GameObject::FindWithTag(tag);
    if (area == nullptr) return {};
    const auto* box = area->GetComponent<Engine::BoxCollider>();
    // The collider's centre is given in its object's own space, so it is first moved into the
    // world and then through the camera to the screen. The answer depends on where the camera and
    // the object are now, which is why the press and the release below each ask for it again.
    const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(area->transform()->TransformPoint(box->center));
    return {at.x, at.y, 1, 1};
}

// Finds the rocket's list by way of its panel: the navigator gives the scene, and the controller
// is looked up among the children of the scene's panel object.
Ondara::SpaceRocketPanelController* RocketList() {
    Ondara::GameSceneManager::Scene scene = Ondara::GameSceneManager::Instance->GetScene("spacerocketpanel");
    return scene->panelObject->GetComponentInChildren<Ondara::SpaceRocketPanelController>(true);
}

TEST(PanelPlay, TheRocketTapOpensItsResearchAndAClickBuysALevel) {
    TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "panel-play";
    std::filesystem::create_directories(shots);
    {
        PlayedGame game(data, shots);
        bool opened = false;
        int levelBefore = -1;
        int levelAfter = -1;
        double gemsBefore = 0;
        double gemsAfter = 0;
        // Filled by the buying step's opening action and read by its closing one, so both look at
        // the same research.
        std::shared_ptr<Ondara::ResearchData> row;
        std::vector<PlayStep> steps = {
            {"41-policy", 2.5, {}, {}},
            {"42-accepted", 0.5, [] { Tap({270, 690, 1, 1}); }, [] { Ondara::AnimalCreator::Instance->diamondNum = 500; }},
            // The world takes a press and a release in separate frames.
            {"43a-rocket-pressed", 0.1,
             [] {
                 // The press goes out at the start of this step and the release at its end, with
                 // 0.1 of play between them. A Tap would not leave that gap.
                 const Engine::ScreenRect at = WorldRect("rocket");
                 PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
             },
             [] {
                 const Engine::ScreenRect at = WorldRect("rocket");
                 PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
             }},
            {"43-rocket-research", 0.8, {},
             [&] { opened = Ondara::GameSceneManager::Instance->CheckSceneOpen("spacerocketpanel"); }},
            {"44-rocket-bought", 0.6,
             [&] {
                 Ondara::SpaceRocketPanelController* list = RocketList();
                 // Makes sure that the list has built its rows before the first one is used.
                 ASSERT_FALSE(list->SpaceRocketCellViews.empty());
                 Ondara::SpaceRocketCellView* view = list->SpaceRocketCellViews[0].Get();
                 row = view->researchData;
                 levelBefore = row->ResearchModel->currentResearchNum;
                 // This purchase is paid in gems, so diamondNum is compared here where the
                 // research panel's test compares moneyNum. The 500 set after the policy step must
                 // cover one level.
                 gemsBefore = Ondara::AnimalCreator::Instance->diamondNum;
                 Tap(Engine::RectTransform::Of(view->researchButton->gameObject())->screenRect());
             },
             [&] {
                 levelAfter = row->ResearchModel->currentResearchNum;
                 gemsAfter = Ondara::AnimalCreator::Instance->diamondNum;
             }},
            {"45-end", 0.1, {}, {}},
        };
        ASSERT_EQ(RunPlay(game.host, game.source, GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);

        EXPECT_TRUE(opened) << "a tap on the rocket opens its research";
        // Exactly one level for one click: from level 0 the row must stand at 1, not at 2.
        EXPECT_EQ(levelAfter, levelBefore + 1) << "a click on a row's button buys a level";
        EXPECT_LT(gemsAfter, gemsBefore) << "for gems";
        game.app.Shutdown(true);
    }
    Engine::Log::CloseFile();
    for (const char* name : {"43-rocket-research.png", "44-rocket-bought.png"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
    }
}

// The advanced list with no gems: a press on a buy button shows the missing
// gems bubble; the info button of a row opens the shared popup about it.
TEST(PanelPlay, TheAdvancedListShowsTheMissingGemsBubbleAndARowsInfo) {
    TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "panel-play";
    std::filesystem::create_directories(shots);
    {
        PlayedGame game(data, shots);
        bool bubbleShown = false;
        bool popupOpen = false;
        // Kept from the press to the release, so both land on the same point even if the layout
        // has moved in between.
        Engine::ScreenRect buy;
        // Looks the row up at each call instead of holding a view across steps. Index 1, used
        // below, is the second row.
        const auto epicRow = [](int dataIndex) { return ShownRow(Ondara::EpicResearchPanelController::Instance, dataIndex); };
        std::vector<PlayStep> steps = {
            {"51-policy", 2.5, {}, {}},
            {"52-accepted", 0.5, [] { Tap({270, 690, 1, 1}); }, {}},
            {"53-research-open", 0.8, [] { Tap(HudRect("BottomHud/BottomBar/ResearchButton")); }, {}},
            {"54-epic-tab", 0.8, [] { Tap(PanelRect("research", "ResearchContent/EpicTab")); }, {}},
            {"55-gems-missing", 0.4,
             [&] {
                 buy = Engine::RectTransform::Of(epicRow(1)->researchButton->gameObject())->screenRect();
                 // The button is pressed and held for the whole step; the release waits for the
                 // closing action.
                 PushMouse(SDL_MOUSEBUTTONDOWN, buy.x + buy.w / 2, buy.y + buy.h / 2);
             },
             [&] {
                 auto* button = dynamic_cast<Ondara::EpicResearchButton*>(epicRow(1)->researchButton.Get());
                 // The bubble is read while the button is still down, before the release is sent.
                 // Turning these round would test a different moment from the one this test is
                 // about.
                 bubbleShown = button != nullptr && button->notEnoughBubble->activeSelf();
                 PushMouse(SDL_MOUSEBUTTONUP, buy.x + buy.w / 2, buy.y + buy.h / 2);
             }},
            {"56-research-info", 1.0, [&] { Tap(Engine::RectTransform::Of(epicRow(1)->infoButton.Get())->screenRect()); },
             [&] {
                 auto* popup = Ondara::InfoPanelManager::Instance->infoPanelDisplay.Get();
                 // The popup existing is not enough: its scale must have passed 0.9, so one that
                 // is closed or still growing at the end of the step does not count as open.
                 popupOpen = popup != nullptr && popup->transform()->localScale().x > 0.9f;
             }},
            {"57-end", 0.1, {}, {}},
        };
        ASSERT_EQ(RunPlay(game.host, game.source, GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);

        EXPECT_TRUE(bubbleShown) << "a press without the gems shows the bubble";
        EXPECT_TRUE(popupOpen) << "the info button opens the popup";
        game.app.Shutdown(true);
    }
    Engine::Log::CloseFile();
}

// The solar-panel panel: a click on the build button builds the second
// panel for money; the unlock offer then shown needs the shop, which is not
// in the game yet, so a click on it leaves the panel as it is.
TEST(PanelPlay, TheSolarPanelBuildsWithAClickAndTheOfferWaitsForTheShop) {
    TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "panel-play";
    std::filesystem::create_directories(shots);
    {
        PlayedGame game(data, shots);
        // The values start out wrong on purpose where they can: a level of -1, a reminder of -1
        // and a shown offer of true each fail their check if the step that sets them is skipped.
        int levelAfter = -1;
        double moneyAfter = 0;
        bool offerShown = true;
        int reminder = -1;
        bool reminderShownOn = false;
        std::vector<float> charges;
        std::vector<PlayStep> steps = {
            {"61-policy", 2.5, {}, {}},
            {"62-accepted", 0.5, [] { Tap({270, 690, 1, 1}); }, [] { Ondara::AnimalCreator::Instance->moneyNum = 10000; }},
            {"63-solar-open", 0.8, [] { Ondara::GameSceneManager::Instance->SceneOpener("build silo", 0, true); }, {}},
            {"64-solar-built", 0.6, [] { Tap(PanelRect("build silo", "SolarContent/BuildButton")); },
             [&] {
                 levelAfter = Ondara::GameSiloManager::Instance->siloLevel;
                 moneyAfter = Ondara::AnimalCreator::Instance->moneyNum;
             }},
            {"64-solar-reminder", 0.8, [] { Tap(PanelRect("build silo", "SolarContent/ReminderRow")); },
             [&] {
                 // The setting is read from the stored data and the switch from the screen, so the
                 // test covers both what is saved and what the player sees.
                 reminder = Ondara::Storage::LocalDatabase::Instance->GetInt(Ondara::Storage::LocalData::ReminderSetting);
                 Engine::Transform* handle = PanelPart("build silo", "SolarContent/ReminderRow/Switch/Handle");
                 // The switch shows its state by the side its handle is on: right of its anchor,
                 // an x above 0, means on.
                 reminderShownOn = handle != nullptr && Engine::RectTransform::Of(handle->gameObject())->anchoredPosition().x > 0;
                 for (const char* battery : {"Battery1", "Battery2", "Battery3"}) {
                     Engine::Transform* charge = PanelPart("build silo", std::string("SolarContent/") + battery + "/Charge");
                     // A battery without its charge part adds -1, so the list still has three
                     // entries and the comparison with 100, 100, 100 shows which one is missing.
                     charges.push_back(charge != nullptr ? charge->gameObject()->GetComponent<Engine::Slider>()->value() : -1);
                 }
             }},
            {"65-solar-offer", 0.6, [] { Tap(PanelRect("build silo", "SolarContent/PermUnlockButton")); },
             [&] { offerShown = Ondara::GameSiloManager::Instance->solarPanelPopup->activeSelf(); }},
            {"66-end", 0.1, {}, {}},
        };
        ASSERT_EQ(RunPlay(game.host, game.source, GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);

        EXPECT_EQ(levelAfter, 2) << "the click builds the second panel";
        // An exact amount: 10000 is set at the end of the policy step, 2500 is spent, 7500 is
        // left. Any other income or cost before the end of the building step would break this
        // check.
        EXPECT_DOUBLE_EQ(moneyAfter, 10000 - 2500) << "for its price";
        EXPECT_FALSE(offerShown) << "without the shop the offer stays closed";
        EXPECT_EQ(reminder, 0) << "reminders start on; a click on the reminder row switches them off";
        EXPECT_FALSE(reminderShownOn);
        EXPECT_EQ(charges, (std::vector<float>{100, 100, 100})) << "every battery reads full";
        game.app.Shutdown(true);
    }
    Engine::Log::CloseFile();
}

}  // namespace
