#include <gtest/gtest.h>

#include "Economy/EconomyFixture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/World/Camera.h"
#include "Engine/World/CameraControls.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "World/Cameras/GameCamera.h"

namespace {

using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;
using Ondara::GameCamera;

class GameCameraTest : public Testing::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        BuildAndStart();
    }

    static GameCamera* Rig() { return GameCamera::Instance; }
    static Engine::Transform* RigTransform() { return Rig()->transform()->parent(); }
    static Engine::CameraPinchControl* Pinch() { return Rig()->pinchControl.Get(); }

    // The ground point (y = 0) under a screen point.
    static Vector3 GroundUnder(Vector2 screen) {
        const Engine::Ray ray = Engine::Camera::main()->ScreenPointToRay(screen);
        return ray.GetPoint(-ray.origin.y / ray.direction.y);
    }
    static Vector2 ScreenOf(Vector3 world) {
        const Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // A press, moves by steps to the end point, and a release there.
    void Drag(Vector2 from, Vector2 to, int steps = 6) {
        Input::SimulatePointerDown(from.x, from.y);
        engine.Step();
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Input::SimulatePointerMove(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            engine.Step();
        }
        Input::SimulatePointerUp(to.x, to.y);
        engine.Step();
    }
};

// A drag keeps the ground point it grabbed under the pointer; a shaking tap,
// a shown panel or the tutorial's lock leave the camera where it is.
TEST_F(GameCameraTest, DragsPanTheGroundUnderThePointerUnlessShortOrLocked) {
    struct Case {
        const char* name;
        float distance;  // pixels to the left and up
        bool panelOpen;
        bool manualLock;
        bool moves;
    };
    for (const Case c : {Case{"drag", 120, false, false, true}, Case{"shaking tap", 4, false, false, false},
                         Case{"panel open", 120, true, false, false}, Case{"tutorial lock", 120, false, true, false}}) {
        SCOPED_TRACE(c.name);
        Rig()->ResetCameraPosition();
        Rig()->SetManualLock(c.manualLock);
        if (c.panelOpen) Ondara::GameSceneManager::Instance->SceneOpener("colonies", 0, true);
        engine.Step();
        const Vector3 start = RigTransform()->position();
        const Vector2 from{270, 600};
        const Vector2 to{from.x - c.distance, from.y - c.distance};
        const Vector3 grabbed = GroundUnder(from);
        Drag(from, to);
        if (c.moves) {
            const Vector2 now = ScreenOf(grabbed);
            EXPECT_NEAR(now.x, to.x, 1);
            EXPECT_NEAR(now.y, to.y, 1);
            EXPECT_NEAR(RigTransform()->position().y, start.y, 1e-4f) << "the rig stays on its plane";
        } else {
            EXPECT_NEAR((RigTransform()->position() - start).magnitude(), 0, 1e-5f);
        }
        Rig()->SetManualLock(false);
        Ondara::GameSceneManager::Instance->CloseScenes(false);
        engine.RunFor(1);
    }
}

// Fingers moving apart zoom in, towards the limits, and so does the wheel; SetZoom changes the zoom
// while locked and the camera follows once unlocked; the reset goes back.
TEST_F(GameCameraTest, PinchAndSetZoomMoveTheZoomTheCameraApproaches) {
    const float initial = Rig()->initialZoom;
    ASSERT_NEAR(Pinch()->currentZoom(), initial, 1e-3f);
    Input::SimulateTouch(0, Engine::TouchPhase::BEGAN, 170, 500);
    Input::SimulateTouch(1, Engine::TouchPhase::BEGAN, 370, 500);
    engine.Step();
    Input::SimulateTouch(0, Engine::TouchPhase::MOVED, 120, 500);
    Input::SimulateTouch(1, Engine::TouchPhase::MOVED, 420, 500);
    engine.Step();
    EXPECT_NEAR(Pinch()->zoom(), initial * 200 / 300, 1e-3f);
    Input::SimulateTouch(0, Engine::TouchPhase::ENDED, 120, 500);
    Input::SimulateTouch(1, Engine::TouchPhase::ENDED, 420, 500);
    engine.RunFor(1);
    EXPECT_NEAR(Pinch()->currentZoom(), initial * 200 / 300, 0.05f);

    Rig()->SetManualLock(true);
    engine.Step();
    Rig()->SetZoom(1000);
    EXPECT_FLOAT_EQ(Pinch()->zoom(), Pinch()->maxZoom) << "held at the limit";
    const float held = Pinch()->currentZoom();
    engine.RunFor(1);
    EXPECT_FLOAT_EQ(Pinch()->currentZoom(), held) << "a locked camera does not move";
    Rig()->SetManualLock(false);
    engine.RunFor(1);
    EXPECT_NEAR(Pinch()->currentZoom(), Pinch()->maxZoom, 0.05f);
    Rig()->ResetCameraZoom();
    engine.RunFor(1);
    EXPECT_NEAR(Pinch()->currentZoom(), initial, 0.05f);

    // Two wheel notches up zoom in by the step twice; one down zooms out.
    Input::SimulateScroll(2);
    engine.Step();
    EXPECT_NEAR(Pinch()->zoom(), initial * 0.9f * 0.9f, 1e-3f);
    Input::SimulateScroll(-1);
    engine.Step();
    EXPECT_NEAR(Pinch()->zoom(), initial * 0.9f * 0.9f / 0.9f, 1e-3f);
}

}  // namespace
