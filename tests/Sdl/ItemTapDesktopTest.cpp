/*
 * Runs the built game scene in a desktop window and checks world effects that a player sets off or
 * sees: clicks on gems and on the turret in the first test, the cloud transition and the tunnel in
 * the second. Both scripts are timetables of fixed frame numbers, so an action, its screenshot and
 * the reading of its result must keep their distances. Positions to click are worked out from the
 * main camera shortly before the press. Results go into locals and are checked after the host has
 * stopped.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Economy/Planets/StoryManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/World/Camera.h"
#include "Engine/World/CameraControls.h"
#include "Engine/World/Collider.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "GameSceneSetup.h"
#include "ScriptedSource.h"
#include "SteppedTimer.h"
#include "World/Cameras/Transition.h"
#include "World/Effects/TunnelEffect.h"
#include "World/Meteors/FloatingPrice.h"
#include "World/Meteors/MeteorManager.h"
#include "World/Taps/BuildingClicker.h"
#include "World/Walkers/AnimalRunningAI.h"

namespace {

using Engine::Vector3;

// An astronaut standing with the gem above its head, as the spawner dresses
// a carrier (or the bullet astronaut, jumping at the end of its way out).
Ondara::AnimalRunningAI* Carrier(bool bullet) {
    // The wallet's instance must exist, so the scene has to be built before this is called. The
    // astronaut is a copy of one of the wallet's models.
    Ondara::AnimalCreator* wallet = Ondara::AnimalCreator::Instance;
    Engine::GameObject* astronaut = Engine::Instantiate(bullet ? wallet->bulletAstroModel.Get() : wallet->animalPref.Get());
    astronaut->SetActive(true);
    wallet->EditAstronaut(astronaut, 1000, {}, {}, {}, {}, 0);
    auto* walker = astronaut->GetComponent<Ondara::AnimalRunningAI>();
    if (bullet) {
        walker->isBulletAstronaut = true;
        walker->astroSitu = 4;
        walker->idle = true;
        walker->UpdateWaypoints(wallet->bulletAstronautWaypoints);
        // The astronaut is made here by hand, so the wallet's own flag has to be set along with
        // it.
        wallet->bulletAstronautExist = true;
    }
    // Kept from walking, so that a screen position taken from it still holds when the click comes
    // a few frames later.
    walker->move = false;
    astronaut->transform()->SetEulerAngles({0, 200, 0});
    return walker;
}

// Relies on the model's hierarchy: the gem is the first child of "items", which lies under the
// astronaut's first child. No link is checked, so it may be called only for an astronaut that
// carries something.
Vector3 GemOnScreen(Ondara::AnimalRunningAI* astronaut) {
    Engine::Transform* gem = astronaut->transform()->GetChild(0)->Find("items")->GetChild(0);
    return Engine::Camera::main()->WorldToScreenPoint(gem->position());
}

// Aims at the middle of the collider and not at the object's origin, as the two can differ: the
// centre is local to the object and is taken to the world and then to the screen.
Vector3 ScreenOf(const std::string& tag) {
    Engine::GameObject* area = Engine::GameObject::FindWithTag(tag);
    const auto* box = area->GetComponent<Engine::BoxCollider>();
    return Engine::Camera::main()->WorldToScreenPoint(area->transform()->TransformPoint(box->center));
}

// The names are joined by commas without spaces: "turret" for one open panel, an empty string for
// none.
std::string OpenPanels() {
    std::string names;
    for (const auto& scene : Ondara::GameSceneManager::Instance->openedScenes) names += (names.empty() ? "" : ",") + scene->name;
    return names;
}

// Meant to be called on every frame; it acts on two of them. With a press at 92 the release comes
// at 94, and the position must be set by the first and stay the same until the second.
void Click(Vector3 at, int frame, int pressFrame) {
    if (frame == pressFrame) Testing::PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
    if (frame == pressFrame + 2) Testing::PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
}

// The player clicks the gem above a carrier's head: the gem text floats up
// in a sparkle and the gems are paid. Then a click on the bullet
// astronaut's gem: the screen's edges pulse red, the camera zooms in and the
// meteor shower crosses the sky.
TEST(ItemTapDesktop, AClickOnAGemPaysItAndOneOnTheBulletAstronautBringsTheShower) {
    Testing::TestEngine engine;
    ASSERT_TRUE(Testing::BuildGameSceneWithTexts(engine));
    auto* wallet = Ondara::AnimalCreator::Instance;
    auto* meteors = Ondara::MeteorManager::Instance;
    auto* router = Ondara::BuildingClicker::Instance;
    ASSERT_NE(router, nullptr);

    std::filesystem::create_directories("screenshots");
    Testing::SteppedTimer timer;
    Testing::ScriptedSource game(engine.runtime());
    Engine::Sdl::DesktopHost host(game, Testing::PhoneWindow(timer));

    Ondara::AnimalRunningAI* carrier = nullptr;
    Ondara::AnimalRunningAI* bullet = nullptr;
    Vector3 gemAt;
    Vector3 bulletAt;
    double gemsBefore = 0;
    double gemsPaid = 0;
    std::string rewardText;
    bool warningShown = false;
    Vector3 turretAt;
    std::string openedUnderWarning;
    int meteorsBeforeWarningEnds = -1;
    int shower = 0;
    float zoom = 0;
    game.script = [&](int frame) {
        if (frame == 60) {
            // Turns the ordinary spawning off, so the meteors counted later are the shower's
            // alone.
            meteors->disableMeteorSpawning = true;
            carrier = Carrier(false);
            bullet = Carrier(true);
        }
        // Once started, where the player will find them.
        if (frame == 62) {
            carrier->transform()->SetPosition({-4, 0, 11});
            bullet->transform()->SetPosition({2.5f, 0, 15});
        }
        if (frame == 90) {
            host.RequestScreenshot("screenshots/desktop-item-carriers.png");
            // Taken two frames ahead of the press at 92, together with the balance, so the
            // difference read at frame 112 holds just what was earned in between.
            gemAt = GemOnScreen(carrier);
            gemsBefore = wallet->diamondNum;
        }
        // The position is still unset on the frames before 90, which does no harm as nothing is
        // pushed until 92.
        Click(gemAt, frame, 92);
        if (frame == 112) {
            host.RequestScreenshot("screenshots/desktop-gem-reward.png");
            gemsPaid = wallet->diamondNum - gemsBefore;
            // Keeps the text of the last floating price found; with the one click made so far, it
            // is the gem's.
            for (auto* price : router->gameObject()->GetComponentsInChildren<Ondara::FloatingPrice>()) rewardText = price->text();
        }
        if (frame == 140) bulletAt = GemOnScreen(bullet);
        Click(bulletAt, frame, 142);
        if (frame == 170) {
            // Read 28 frames after the press on the bullet astronaut's gem.
            warningShown = router->redWarning.front()->gameObject()->activeSelf();
            host.RequestScreenshot("screenshots/desktop-red-warning.png");
        }
        // The warning takes no taps: the turret under it still opens.
        if (frame == 190) turretAt = ScreenOf("turretMachine");
        // The position is set on the press frame itself, so this call has to stay below the line
        // that sets it.
        Click(turretAt, frame, 190);
        if (frame == 215) {
            // The names are read before the panels are closed; after that the list would no longer
            // show what the click opened.
            openedUnderWarning = OpenPanels();
            Ondara::GameSceneManager::Instance->CloseScenes(false);
        }
        // A reading from before the shower, expected to be 0; the one at frame 330 then shows that
        // the meteors come only once the warning has run.
        if (frame == 280) meteorsBeforeWarningEnds = static_cast<int>(meteors->meteorParent->childCount());
        if (frame == 330) {
            shower = static_cast<int>(meteors->meteorParent->childCount());
            // The pinch control sits on the camera's parent, not on the camera's own object.
            zoom = Engine::Camera::main()->transform()->parent()->gameObject()->GetComponent<Engine::CameraPinchControl>()->zoom();
        }
        if (frame == 314) host.RequestScreenshot("screenshots/desktop-meteor-shower.png");
        if (frame == 350) game.done = true;
    };
    ASSERT_EQ(host.Run(), 0);

    // Either amount is accepted, but the text must agree with what was paid: for 2 gems it has to
    // read "<sprite index=4> 2".
    EXPECT_TRUE(gemsPaid == 1 || gemsPaid == 2) << gemsPaid;
    EXPECT_EQ(rewardText, "<sprite index=4> " + std::to_string(static_cast<int>(gemsPaid)));
    EXPECT_TRUE(warningShown);
    EXPECT_EQ(openedUnderWarning, "turret");
    EXPECT_EQ(meteorsBeforeWarningEnds, 0);
    EXPECT_TRUE(shower == 8 || shower == 9) << shower;
    EXPECT_FLOAT_EQ(zoom, Ondara::BuildingClicker::SHOWER_ZOOM);
    for (const char* shot : {"desktop-item-carriers.png", "desktop-gem-reward.png", "desktop-red-warning.png",
                             "desktop-meteor-shower.png"}) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path("screenshots") / shot)) << shot;
    }
}

// The cloud transition closes over the colony and opens again; the time
// machine's tunnel then fills the window and opens up.
TEST(CameraEffectsDesktop, TheCloudsCoverAndUncoverTheColonyAndTheTunnelOpens) {
    Testing::TestEngine engine;
    ASSERT_TRUE(Testing::BuildGameSceneWithTexts(engine));
    auto* transition = Engine::Camera::main()->GetComponentInChildren<Ondara::Transition>();
    ASSERT_NE(transition, nullptr);

    std::filesystem::create_directories("screenshots");
    Testing::SteppedTimer timer;
    Testing::ScriptedSource game(engine.runtime());
    Engine::Sdl::DesktopHost host(game, Testing::PhoneWindow(timer));
    bool coveredRunning = false;
    bool doneAfter = false;
    bool tunnelShown = false;
    game.script = [&](int frame) {
        // The clouds start here. They must still be running at frame 160, 100 frames on, and be
        // finished by frame 360.
        if (frame == 60) transition->ZoomOutStart();
        if (frame == 72) host.RequestScreenshot("screenshots/desktop-clouds-closing.png");
        if (frame == 160) {
            coveredRunning = transition->animationIsRunning;
            host.RequestScreenshot("screenshots/desktop-clouds-covered.png");
        }
        if (frame == 218) host.RequestScreenshot("screenshots/desktop-clouds-opening.png");
        if (frame == 360) {
            // Read before the tunnel is started below, so the flag speaks of the clouds alone.
            doneAfter = !transition->animationIsRunning;
            host.RequestScreenshot("screenshots/desktop-clouds-gone.png");
            Ondara::StoryManager::Instance->TunnelAnimation();
        }
        if (frame == 400) {
            // Active in the hierarchy, so the tunnel's parents have to be active as well.
            tunnelShown = Ondara::StoryManager::Instance->tunnelObject->activeInHierarchy();
            host.RequestScreenshot("screenshots/desktop-tunnel-start.png");
        }
        if (frame == 640) host.RequestScreenshot("screenshots/desktop-tunnel-open.png");
        // Four frames after the last screenshot was asked for, so that it is drawn before the host
        // stops.
        if (frame == 644) game.done = true;
    };
    ASSERT_EQ(host.Run(), 0);
    EXPECT_TRUE(coveredRunning);
    EXPECT_TRUE(doneAfter);
    EXPECT_TRUE(tunnelShown);
    for (const char* shot : {"desktop-clouds-closing.png", "desktop-clouds-covered.png", "desktop-clouds-opening.png",
                             "desktop-clouds-gone.png", "desktop-tunnel-start.png", "desktop-tunnel-open.png"}) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path("screenshots") / shot)) << shot;
    }
}

}  // namespace
