/*
 * Drives the built game scene through a real desktop window with scripted mouse input, and checks
 * which panel opens and how the camera moves. One script, called with a frame number, does all the
 * work: it gives a fixed block of frames to each building, then a last block to a drag and a turn
 * of the wheel. Panel names and camera positions are copied into locals while the host runs and
 * compared once Run has returned.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "App/GameScene.h"
#include "Economy/Colonies/GameColoniesManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/World/Camera.h"
#include "Engine/World/Collider.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "GameSceneSetup.h"
#include "ScriptedSource.h"
#include "SteppedTimer.h"
#include "support/TestEngine.h"

namespace {

// Where the tap area of a tag shows in the window.
Engine::Vector3 ScreenOf(const std::string& tag) {
    // The point (-1, -1) stands for a tag that no object carries. Otherwise the box's local center
    // is taken to world space and then through the main camera, so the result holds for the
    // camera's present position.
    Engine::GameObject* area = Engine::GameObject::FindWithTag(tag);
    if (area == nullptr) return {-1, -1, 0};
    const auto* box = area->GetComponent<Engine::BoxCollider>();
    return Engine::Camera::main()->WorldToScreenPoint(area->transform()->TransformPoint(box->center));
}

void PushWheel(int notches) {
    // The braces zero the whole event, so fields not set below are 0; the window ID ties the event
    // to the host's window.
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = notches;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    event.wheel.windowID = SDL_GetWindowID(Testing::HostWindow());
    SDL_PushEvent(&event);
}

// The names are joined with commas, so two open panels give "colonies,shipping" and fail a
// comparison with a single name. The empty string means that nothing is open.
std::string OpenPanels() {
    std::string names;
    for (const auto& scene : Ondara::GameSceneManager::Instance->openedScenes) names += (names.empty() ? "" : ",") + scene->name;
    return names;
}

// The player clicks the colony building, the garage and the turret in turn,
// closing each panel before the next click; each click opens its own panel.
// Then a drag over the ground pans the camera and opens nothing, and the
// wheel zooms in.
TEST(BuildingClickDesktop, AClickOnEachBuildingOpensItsPanelAndADragPansTheCamera) {
    Testing::TestEngine engine;
    // The panels' labels read the string tables when built: the screenshots show the game's texts.
    ASSERT_TRUE(Testing::BuildGameSceneWithTexts(engine));
    auto* colonies = Ondara::GameColoniesManager::Instance;
    ASSERT_NE(colonies, nullptr);
    // The house is raised to level 1 only if it is still at level 0, so a scene that starts with a
    // built colony is left as it is.
    if (colonies->GetColony(0).colonyLevel == 0) colonies->UpgradeTheColonyHouse(0, 1);

    std::filesystem::create_directories("screenshots");
    // The timer and the source come before the host that is built from them, and so are destroyed
    // after it.
    Testing::SteppedTimer timer;
    Testing::ScriptedSource game(engine.runtime());
    Engine::Sdl::DesktopHost host(game, Testing::PhoneWindow(timer));

    struct Click {
        const char* tag;
        const char* shot;
        std::string opened;
    };
    std::vector<Click> clicks{{"colonies", "desktop-tap-colonies.png", ""},
                              {"shipping", "desktop-tap-shipping.png", ""},
                              {"turretMachine", "desktop-tap-turret.png", ""}};
    constexpr int START = 80;
    // With 80 and 90, the three clicks begin at frames 80, 170 and 260 and the drag at 350. Frame
    // 175, for example, is step 1, frame 5 within it.
    constexpr int EACH = 90;
    Engine::Vector3 at;
    Engine::Vector3 rigBefore;
    Engine::Vector3 rigAfter;
    // The dash is no possible answer for "nothing open", so the check fails if the script never
    // gets as far as reading the panels.
    std::string openedAfterDrag = "-";
    float zoomBefore = 0;
    float zoomAfter = 0;
    game.script = [&](int frame) {
        if (frame == START - 10) host.RequestScreenshot("screenshots/desktop-tap-world.png");
        if (frame < START) return;
        const int step = (frame - START) / EACH;
        const int within = (frame - START) % EACH;
        // Past the last click the frames are counted from the start of the drag instead.
        if (step >= static_cast<int>(clicks.size())) {
            const int dragFrame = frame - START - EACH * static_cast<int>(clicks.size());
            if (dragFrame == 0) {
                rigBefore = Engine::Camera::main()->transform()->position();
                Testing::PushMouse(SDL_MOUSEBUTTONDOWN, 300, 420);
            }
            // Twenty moves of 6 pixels left and 6 down lead from (300, 420) to (180, 540), which
            // is where the button is released on the next frame.
            if (dragFrame > 0 && dragFrame <= 20) Testing::PushMotion(300 - 6.0f * static_cast<float>(dragFrame), 420 + 6.0f * static_cast<float>(dragFrame));
            if (dragFrame == 21) Testing::PushMouse(SDL_MOUSEBUTTONUP, 180, 540);
            if (dragFrame == 22) {
                // The local position's length is the camera's distance from its parent, so a
                // smaller value means zoomed in. It is read just before the wheel turns and again
                // eight frames later.
                zoomBefore = Engine::Camera::main()->transform()->localPosition().magnitude();
                PushWheel(3);
            }
            if (dragFrame == 30) {
                rigAfter = Engine::Camera::main()->transform()->position();
                zoomAfter = Engine::Camera::main()->transform()->localPosition().magnitude();
                openedAfterDrag = OpenPanels();
                host.RequestScreenshot("screenshots/desktop-camera-dragged.png");
            }
            if (dragFrame == 32) game.done = true;
            return;
        }
        // A reference, because the opened names must land in the vector that is checked after the
        // run.
        Click& click = clicks[static_cast<std::size_t>(step)];
        if (within == 0) {
            // Found once per click and kept for the release two frames later, so that both events
            // hit the same point.
            at = ScreenOf(click.tag);
            Testing::PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
        }
        if (within == 2) Testing::PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
        if (within == 50) {
            click.opened = OpenPanels();
            host.RequestScreenshot(std::string("screenshots/") + click.shot);
        }
        // Closing comes two frames after the screenshot request and leaves 38 frames before the
        // next click, which must not meet an open panel.
        if (within == 52) Ondara::GameSceneManager::Instance->CloseScenes(false);
    };
    ASSERT_EQ(host.Run(), 0);

    EXPECT_GT((rigAfter - rigBefore).magnitude(), 3) << "the drag moved the camera";
    EXPECT_EQ(openedAfterDrag, "");
    EXPECT_LT(zoomAfter, zoomBefore * 0.8f) << "the wheel brought the camera closer";
    EXPECT_TRUE(std::filesystem::exists("screenshots/desktop-camera-dragged.png"));
    const char* expected[] = {"colonies", "shipping", "turret"};
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        EXPECT_EQ(clicks[i].opened, expected[i]) << clicks[i].tag;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path("screenshots") / clicks[i].shot)) << clicks[i].shot;
    }
}

}  // namespace
