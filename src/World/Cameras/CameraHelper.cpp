/*
 * Keeps two camera references in the runtime's extension, so the static getters work without a
 * CameraHelper object at hand. Start fills both from the engine's main camera; after that
 * UpdateActiveCamera changes only the active one, and the main one stays known for switching back.
 * The sound source registered in Awake asks for the active camera at each call, so it follows a
 * switch without being registered again.
 */
#include "World/Cameras/CameraHelper.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"
#include "Engine/World/Camera.h"
#include "Foundation/Sound/SoundSeams.h"

namespace Ondara {

namespace {

struct Cameras {
    Engine::Ref<Engine::Camera> main;
    Engine::Ref<Engine::Camera> active;
};

Cameras& State() { return Engine::Runtime::Require().GetExtension<Cameras>(); }

Engine::GameObject* ObjectOf(Engine::Camera* camera) { return camera != nullptr ? camera->gameObject() : nullptr; }

}  // namespace

Engine::GameObject* CameraHelper::MainCameraGameObject() { return ObjectOf(MainCamera()); }
Engine::GameObject* CameraHelper::ActiveCameraGameObject() { return ObjectOf(ActiveCamera()); }
Engine::Camera* CameraHelper::MainCamera() { return State().main.Get(); }
Engine::Camera* CameraHelper::ActiveCamera() { return State().active.Get(); }

void CameraHelper::UpdateActiveCamera(Engine::Camera* activeCamera) { State().active = activeCamera; }

void CameraHelper::UpdateActiveCamera(Engine::GameObject* activeCamera) {
    if (activeCamera == nullptr) return;
    if (auto* camera = activeCamera->GetComponent<Engine::Camera>()) UpdateActiveCamera(camera);
}

void CameraHelper::Awake() {
    // Effects are heard at the camera that is showing.
    SoundSeams::SetActiveCameraSource([] {
        Engine::GameObject* active = ActiveCameraGameObject();
        // Null while no live camera is active, as before Start has filled the references.
        return active != nullptr ? active->transform() : nullptr;
    });
}

void CameraHelper::Start() {
    Cameras& cameras = State();
    cameras.main = Engine::Camera::main();
    // Overwrites a camera made active before this Start.
    cameras.active = cameras.main;
}

}  // namespace Ondara
