/*
 * Decides every frame whether the rig's drag and pinch controls are enabled, and passes zoom and
 * position requests on to the same rig. Start finds the controls on the parent and records its
 * place and zoom, which the Reset methods return to. Because Update writes the enabled state each
 * time, LockCamera and UnlockCamera last only until the next Update; a lasting hold needs
 * SetManualLock.
 */
#include "World/Cameras/GameCamera.h"

#include "Engine/Core/GameObject.h"
#include "Engine/World/Camera.h"
#include "Engine/World/CameraControls.h"
#include "Foundation/Panels/GameSceneManager.h"

namespace Ondara {

void GameCamera::Start() {
    camera = GetComponent<Engine::Camera>();
    Engine::Transform* rig = transform()->parent();
    // Without a parent the control references stay null, and SetControls and SetZoom do nothing.
    if (rig == nullptr) return;
    cameraStartPosition = rig->position();
    dragControl = rig->gameObject()->GetComponent<Engine::CameraDragControl>();
    pinchControl = rig->gameObject()->GetComponent<Engine::CameraPinchControl>();
    if (Engine::CameraPinchControl* pinch = pinchControl.Get()) initialZoom = pinch->currentZoom();
}

void GameCamera::Update() {
    const GameSceneManager* panels = GameSceneManager::Instance;
    const bool locked = manualLock || (panels != nullptr && (panels->IsBlurOpen() || panels->UIisBusy));
    SetControls(!locked);
}

void GameCamera::SetControls(bool enabled) {
    if (Engine::CameraDragControl* drag = dragControl.Get()) drag->SetEnabled(enabled);
    if (Engine::CameraPinchControl* pinch = pinchControl.Get()) pinch->SetEnabled(enabled);
}

void GameCamera::SetZoom(float zoom) {
    if (Engine::CameraPinchControl* pinch = pinchControl.Get()) pinch->SetZoom(zoom);
}

void GameCamera::ResetCameraZoom() { SetZoom(initialZoom); }

void GameCamera::ResetCameraPosition() {
    if (Engine::Transform* rig = transform()->parent()) rig->SetPosition(cameraStartPosition);
}

}  // namespace Ondara
