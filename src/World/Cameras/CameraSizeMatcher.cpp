/*
 * Finds both cameras once in Start, then copies the size from the main camera to the overlay in
 * the frames where it changed.
 */
#include "World/Cameras/CameraSizeMatcher.h"

#include <cmath>
#include <limits>

#include "Engine/Core/GameObject.h"
#include "Engine/World/Camera.h"

namespace Ondara {

void CameraSizeMatcher::Start() {
    mainCamera = GetComponent<Engine::Camera>();
    if (Engine::Transform* first = transform()->GetChild(0)) tutorialCamera = first->gameObject()->GetComponent<Engine::Camera>();
}

void CameraSizeMatcher::Update() {
    const Engine::Camera* eye = mainCamera.Get();
    Engine::Camera* overlay = tutorialCamera.Get();
    if (eye == nullptr || overlay == nullptr) return;
    // The tolerance is the smallest positive float, so practically every change is copied;
    // lastSize starts at -1, so a first size of 20 is too.
    if (std::abs(eye->orthographicSize - lastSize) <= std::numeric_limits<float>::denorm_min()) return;
    lastSize = eye->orthographicSize;
    overlay->orthographicSize = lastSize;
}

}  // namespace Ondara
