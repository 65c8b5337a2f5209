#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Core/Vector3.h"

namespace Engine {
class Camera;
class CameraDragControl;
class CameraPinchControl;
}  // namespace Engine

namespace Ondara {

// On the main camera, under its rig: the player drags and pinches the rig
// unless a panel is shown, a HUD button is held or the tutorial holds the
// camera; other code sets or resets the zoom and the rig's place.
class GameCamera : public Engine::SceneSingleton<GameCamera> {
public:
    Engine::Ref<Engine::Camera> camera;
    Engine::Vector3 cameraStartPosition;
    float initialZoom = 0;
    Engine::Ref<Engine::CameraDragControl> dragControl;
    Engine::Ref<Engine::CameraPinchControl> pinchControl;

    bool ManualLock() const { return manualLock; }
    void SetManualLock(bool value) { manualLock = value; }

    // The zoom the pinch control approaches; it changes while locked too.
    void SetZoom(float zoom);
    void ResetCameraZoom();
    void ResetCameraPosition();
    void LockCamera() { SetControls(false); }
    void UnlockCamera() { SetControls(true); }

protected:
    void Start() override;
    void Update() override;

private:
    void SetControls(bool enabled);
    bool manualLock = false;
};

}  // namespace Ondara
