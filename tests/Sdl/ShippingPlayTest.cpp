/*
 * Plays the fleet's panels and its road: a vehicle is bought by taps, the model list is scrolled
 * by wheel, drag and fling, and a bought vehicle is followed to the conveyor. Two tests run timed
 * step lists, while the scrolling test scripts single frames, because a gesture depends on which
 * frame gets which event. Tap targets are looked up when a step runs, from the rows the list has
 * at that moment. Each test keeps its game in an inner block, so the game is gone before the log
 * file is closed.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Economy/Shipping/ShippingBoxManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Engine/World/Camera.h"
#include "Engine/World/Collider.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Log.h"
#include "Engine/UI/ScrollRect.h"
#include "Interface/Shipping/ShippingCellView.h"
#include "Interface/Shipping/ShippingPanelController.h"
#include "PlaySteps.h"

namespace {

using namespace Testing;
using Ondara::ShippingCellView;
using Ondara::ShippingPanelController;

// Gives null when the page or its list is missing, or when the cell at that index is not a
// ShippingCellView. The button helpers below turn that null into an empty rectangle.
ShippingCellView* Row(ShippingPanelController* page, int dataIndex) {
    if (page == nullptr || !page->list) return nullptr;
    return dynamic_cast<ShippingCellView*>(page->list->GetCellViewAtDataIndex(dataIndex));
}

Engine::ScreenRect RectOf(Engine::GameObject* object) {
    return object != nullptr ? Engine::RectTransform::Of(object)->screenRect() : Engine::ScreenRect{};
}

// The spot is the row's index in the page of spots, counted from 0, and is the same number that
// SpotLevel takes: spot 1 is the second one.
Engine::ScreenRect ActionButton(int spot) {
    ShippingCellView* row = Row(ShippingPanelController::ViewPanel(), spot);
    return row != nullptr && row->vehicleButtonImage ? RectOf(row->vehicleButtonImage->gameObject()) : Engine::ScreenRect{};
}

// Offers count from 0 while levels count from 1: buying offer 2 leaves the spot at level 3, and
// offer 1 leaves it at level 2.
Engine::ScreenRect PriceButton(int offer) {
    ShippingCellView* row = Row(ShippingPanelController::BuyPanel(), offer);
    return row != nullptr ? RectOf(row->vehiclePriceButton.Get()) : Engine::ScreenRect{};
}

// The held flag sets the left button's bit, as SDL reports it while that button is down. The drag
// passes true; the plain move that puts the pointer over the list passes false.
void PushMotion(float x, float y, bool held) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Sint32>(x);
    event.motion.y = static_cast<Sint32>(y);
    event.motion.state = held ? SDL_BUTTON_LMASK : 0;
    event.motion.windowID = SDL_GetWindowID(HostWindow());
    SDL_PushEvent(&event);
}

// The spot must lie within carSpotList, and the manager must already exist, so this is called from
// steps that run after the game has started.
int SpotLevel(int spot) { return Ondara::ShippingManager::Instance->carSpotList[static_cast<std::size_t>(spot)]->carLevel; }

TEST(ShippingPlay, ClicksOnTheSpotsAndModelsBuyAVehicle) {
    TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "panel-play";
    std::filesystem::create_directories(shots);
    {
        PlayedGame game(data, shots);
        bool spotsOpened = false;
        bool modelsOpened = false;
        int levelAfter = -1;
        double moneyBefore = 0;
        double moneyAfter = 0;
        // The money is set in the check of 32-accepted, after the policy's tap has had its half
        // second, and is in place before the first panel opens.
        std::vector<PlayStep> steps = {
            {"31-policy", 2.5, {}, {}},
            {"32-accepted", 0.5, [] { Tap({270, 690, 1, 1}); }, [] { Ondara::AnimalCreator::Instance->moneyNum = 2e5; }},
            // The garage's own tap is played by the building-click test; it lies out of this first view.
            {"33-shipping-open", 0.8, [] { Ondara::GameSceneManager::Instance->SceneOpener("shipping", 0, true); },
             [&] { spotsOpened = Ondara::GameSceneManager::Instance->CheckSceneOpen("shipping"); }},
            {"34-shipping-models", 0.8, [] { Tap(ActionButton(1)); },
             [&] { modelsOpened = Ondara::GameSceneManager::Instance->CheckSceneOpen("shipping2"); }},
            {"35-shipping-bought", 0.8,
             [&] {
                 // Read directly before the tap, so the two amounts frame the purchase. Money
                 // earned meanwhile could only raise the second one, so a lower amount still shows
                 // a charge.
                 moneyBefore = Ondara::AnimalCreator::Instance->moneyNum;
                 Tap(PriceButton(2));
             },
             [&] {
                 levelAfter = SpotLevel(1);
                 moneyAfter = Ondara::AnimalCreator::Instance->moneyNum;
             }},
            {"36-shipping-upgrades", 0.8, [] { Tap(ActionButton(0)); }, {}},
            {"37-end", 0.1, {}, {}},
        };
        ASSERT_EQ(RunPlay(game.host, game.source, PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);

        EXPECT_TRUE(spotsOpened);
        EXPECT_TRUE(modelsOpened) << "a tap on an empty spot's button offers the models";
        EXPECT_EQ(levelAfter, 3) << "a tap on the third model's price puts it on the spot";
        EXPECT_LT(moneyAfter, moneyBefore) << "and charges for it";
        game.app.Shutdown(true);
    }
    Engine::Log::CloseFile();
    // 37-end is not in the list, as the play ends before the picture of its last step.
    for (const char* name : {"33-shipping-open.png", "34-shipping-models.png", "35-shipping-bought.png",
                             "36-shipping-upgrades.png"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
    }
}

// Positive notches scroll up and negative ones down, as SDL counts them with the normal direction.
void PushWheel(int notches) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = notches;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    event.wheel.windowID = SDL_GetWindowID(HostWindow());
    SDL_PushEvent(&event);
}

// SDL gives finger positions as fractions of the window, so window pixels are divided by its size:
// x = 200 becomes about 0.37 and y = 700 about 0.73. The touch and finger ids are fixed, which
// makes the down, the moves and the up one gesture.
void PushFinger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = 7;
    event.tfinger.x = x / 540.0f;
    event.tfinger.y = y / 960.0f;
    event.tfinger.pressure = 1;
    SDL_PushEvent(&event);
}

// The model list scrolled by the three ways a player scrolls: the wheel glides
// it down and back, a mouse drag moves it with the pointer and buys nothing,
// a fast touch fling keeps it gliding after the finger lifts.
TEST(ShippingPlay, TheModelListScrollsWithTheWheelADragAndAFling) {
    TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "panel-play";
    std::filesystem::create_directories(shots);
    {
        PlayedGame game(data, shots);
        // Found at frame 90 and still read after the run, so the checks that use it have to stay
        // ahead of the shutdown and inside this block.
        Engine::RecycledList* list = nullptr;
        float afterWheelDown = -1, afterWheelUp = -1, afterDrag = -1, atLift = -1, afterFling = -1, flingSpeed = 0;
        int levelBeforeDrag = -1, levelAfterDrag = -1;
        constexpr float X = 200;
        constexpr float Y = 560;
        int start = 0;
        // The frame numbers are this test's clock. The gaps between the gestures give panels time
        // to open and the list time to glide before its position is read, so shifting one number
        // changes what the later ones see.
        game.source.script = [&](int frame) {
            if (frame == 45) Tap({270, 690, 1, 1});  // the policy
            if (frame == 60) {
                Ondara::AnimalCreator::Instance->moneyNum = 1e12;
                Ondara::GameSceneManager::Instance->SceneOpener("shipping", 0, true);
            }
            if (frame == 75) Tap(ActionButton(0));
            if (frame == 90) {
                list = ShippingPanelController::BuyPanel()->list.Get();
                ASSERT_NE(list, nullptr);
                // The checks below ask for positions above 100 and 150, which a shorter list could
                // not reach.
                ASSERT_GT(list->scrollSize(), 300) << "the models do not fit the page";
                // The wheel event pushed next names no position, so the pointer is first moved
                // over the list.
                PushMotion(X, Y, false);
                PushWheel(-3);
            }
            if (frame == 105) {
                afterWheelDown = list->scrollPosition();
                game.host.RequestScreenshot(shots / "38-shipping-wheel.png");
                // Two notches more than went down, so the list runs into its top edge and doesn't
                // stop short of it.
                PushWheel(5);
            }
            if (frame == 125) {
                afterWheelUp = list->scrollPosition();
                levelBeforeDrag = SpotLevel(0);
                // A drag that starts on a price button scrolls and buys nothing.
                const Engine::ScreenRect price = PriceButton(3);
                // The rest of the drag counts from here: with start at 125, the moves go out in
                // frames 126 to 135 and the release in frame 136.
                start = frame;
                PushMouse(SDL_MOUSEBUTTONDOWN, price.x + price.w / 2, price.y + price.h / 2);
            }
            if (start > 0 && frame > start && frame <= start + 10) {
                const Engine::ScreenRect price = PriceButton(3);
                (void)price;
                // Moves from 540 to 360 in steps of 20. A pointer going up the window pulls the
                // list on towards its end.
                PushMotion(X, Y - 20.0f * static_cast<float>(frame - start), true);
            }
            // Released at the point of the last move, 560 - 200 = 360, so the release adds no
            // movement of its own.
            if (start > 0 && frame == start + 11) PushMouse(SDL_MOUSEBUTTONUP, X, Y - 200);
            if (frame == 160) {
                afterDrag = list->scrollPosition();
                levelAfterDrag = SpotLevel(0);
                // Puts the list back at its top, so the fling has a known start and the full
                // length ahead of it.
                list->SetScrollPosition(0);
                PushFinger(SDL_FINGERDOWN, X, 700);
            }
            // Three moves of 60 pixels in successive frames, to 640, 580 and 520. The finger lifts
            // at 520 in the very next frame, because a pause before the lift would let the speed
            // die away.
            if (frame > 160 && frame <= 163) PushFinger(SDL_FINGERMOTION, X, 700 - 60.0f * static_cast<float>(frame - 160));
            if (frame == 164) {
                PushFinger(SDL_FINGERUP, X, 520);
            }
            // One frame after the lift was pushed, so the release has been handled and the speed
            // is that of the free glide.
            if (frame == 165) {
                atLift = list->scrollPosition();
                flingSpeed = list->scrollRect()->velocity().y;
            }
            if (frame == 175) {
                afterFling = list->scrollPosition();
                game.host.RequestScreenshot(shots / "39-shipping-flung.png");
            }
            // Waits two frames after the screenshot request, since ending the run at once would
            // leave no frame to take it from.
            if (frame == 177) game.source.done = true;
        };
        ASSERT_EQ(game.host.Run(), 0);

        EXPECT_GT(afterWheelDown, 100) << "three notches down glide the list down";
        // Allows one unit beyond the end for rounding, as the wheel may carry the list all the way
        // down.
        EXPECT_LT(afterWheelDown, list->scrollSize() + 1);
        EXPECT_LT(afterWheelUp, 1) << "five notches up bring it back to the top";
        EXPECT_GT(afterDrag, 150) << "the list follows the drag";
        EXPECT_EQ(levelAfterDrag, levelBeforeDrag) << "a drag over a price button buys nothing";
        EXPECT_GT(flingSpeed, 500) << "a fast flick flings";
        EXPECT_GT(afterFling, atLift + 50) << "the list glides on after the finger lifts";
        game.app.Shutdown(true);
    }
    Engine::Log::CloseFile();
}

}  // namespace

namespace {

// Where a world object's tap area shows in the window.
Engine::ScreenRect WorldTapArea(Engine::Transform* holder) {
    Engine::Transform* area = holder != nullptr ? holder->Find("Tap Area") : nullptr;
    if (area == nullptr) return {};
    const auto* box = area->gameObject()->GetComponent<Engine::BoxCollider>();
    // The box's centre is given in the area's own space, so it goes to world space first and then
    // through the camera.
    const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(area->TransformPoint(box->center));
    return {at.x, at.y, 1, 1};
}

// Stricter than the window's edges: of the 960 pixels in height, 200 at one end and 100 at the
// other don't count, so a point at (270, 150) is refused. Only the object's position is tested,
// not its extent.
bool OnScreen(const Engine::GameObject* object) {
    const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(object->transform()->position());
    return at.x > 0 && at.x < 540 && at.y > 200 && at.y < 860;
}

// The player taps the shipping building, buys a second vehicle, closes the
// panel and watches it leave the garage, drive along the road to the
// conveyor, take its boxes and drive off.
TEST(ShippingPlay, ABoughtVehicleDrivesAlongTheRoadToTheConveyor) {
    TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "fleet-play";
    std::filesystem::create_directories(shots);
    {
        PlayedGame game(data, shots);
        // Filled in at the end of 42-accepted, when the game is up. The later steps capture it by
        // reference and so see the value set there.
        Ondara::ShippingManager* fleet = nullptr;
        bool panelOpened = false;
        int levelAfter = -1;
        bool newVehicleOut = false;
        bool drivingOnScreen = false;
        int loadingSitu = -1;
        bool loadingOnScreen = false;
        int boxesOnBelt = 0;
        bool drivenOff = false;
        // Kept from the press to the release, so both land on the same point even if the view
        // moves in between.
        Engine::ScreenRect building;
        std::vector<PlayStep> steps = {
            {"41-policy", 2.5, {}, {}},
            {"42-accepted", 2, [] { Tap({270, 690, 1, 1}); },
             [&] {
                 Ondara::AnimalCreator::Instance->moneyNum = 2e5;
                 fleet = Ondara::ShippingManager::Instance;
             }},
            // The world takes a press and a release in frames of their own.
            {"43-press", 0.1, [&] {
                 building = WorldTapArea(fleet->shippingBuildingList[0].shippingBuilding->transform()->parent());
                 PushMouse(SDL_MOUSEBUTTONDOWN, building.x, building.y);
             }, {}},
            {"43-shipping-tapped", 0.8, [&] { PushMouse(SDL_MOUSEBUTTONUP, building.x, building.y); },
             [&] { panelOpened = Ondara::GameSceneManager::Instance->CheckSceneOpen("shipping"); }},
            {"44-models", 0.8, [] { Tap(ActionButton(1)); }, {}},
            {"45-bought", 0.8, [] { Tap(PriceButton(1)); }, [&] { levelAfter = SpotLevel(1); }},
            {"46-out-of-the-garage", 2.6,
             [&] {
                 // The panel has to go first, so the road is in view for the pictures and the
                 // checks that follow.
                 Ondara::GameSceneManager::Instance->CloseScenes(false);
                 // The vehicle already on its way finishes its round first.
                 for (int frame = 0; frame < 60 * 60 && fleet->handlingCar.Get() != fleet->cars[1].Get(); ++frame) {
                     game.app.runtime().Step(1.0 / 60, 1.0 / 60);
                 }
             },
             [&] {
                 // situ rises along the trip: at least 1 once the vehicle is out, 3 at the
                 // conveyor and 4 or more after it has left. The car is compared too, as another
                 // vehicle passes through the same values.
                 newVehicleOut = fleet->handlingCar.Get() == fleet->cars[1].Get() && fleet->situ >= 1;
                 drivingOnScreen = fleet->handlingCar && OnScreen(fleet->handlingCar.Get());
             }},
            {"47-loading", 2.4, {},
             [&] {
                 loadingSitu = fleet->situ;
                 loadingOnScreen = fleet->handlingCar && OnScreen(fleet->handlingCar.Get());
                 // The list can hold boxes that aren't active, so only the active ones are
                 // counted.
                 for (const auto& box : Ondara::ShippingBoxManager::activeInstance->OnTheWayList) boxesOnBelt += box.isActive ? 1 : 0;
             }},
            {"48-driven-off", 5, {}, [&] { drivenOff = fleet->situ >= 4; }},
            {"49-end", 0.1, {}, {}},
        };
        ASSERT_EQ(RunPlay(game.host, game.source, PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);

        EXPECT_TRUE(panelOpened) << "a tap on the shipping building opens its panel";
        EXPECT_EQ(levelAfter, 2);
        EXPECT_TRUE(newVehicleOut) << "the new vehicle is the next to drive";
        EXPECT_TRUE(drivingOnScreen) << "and it drives in view";
        EXPECT_EQ(loadingSitu, 3) << "it stands at the conveyor";
        EXPECT_TRUE(loadingOnScreen);
        EXPECT_GT(boxesOnBelt, 0) << "boxes run along the belt";
        EXPECT_TRUE(drivenOff);
        game.app.Shutdown(true);
    }
    Engine::Log::CloseFile();
}

}  // namespace
