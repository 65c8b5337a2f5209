/*
 * Plays the transition as a chain of tweens and coroutines. ZoomOutStart zooms out and sends the
 * clouds to the middle; a cloud's arrival starts ZoomIn, which waits, zooms in and sends the
 * clouds back to the places Start stored. animationIsRunning is set at the beginning and cleared
 * by a zoom marked as last. The callbacks hold Refs instead of plain pointers, so one that fires
 * after its object is gone does nothing.
 */
#include "World/Cameras/Transition.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/World/Camera.h"
#include "Engine/World/CameraControls.h"

namespace Ondara {

namespace {

std::vector<Engine::Vector3> LocalPositions(const std::vector<Engine::Ref<Engine::GameObject>>& clouds) {
    std::vector<Engine::Vector3> positions;
    // A missing cloud still gets an entry, so an index means the same cloud in the cloud list, the
    // durations and the stored places.
    for (const auto& cloud : clouds) positions.push_back(cloud ? cloud->transform()->localPosition() : Engine::Vector3::zero());
    return positions;
}

// A zoom is the camera's orthographic size, or for a camera on a touch rig
// the rig's zoom, shown at once so the rig does not pull against it.
float ZoomOf(const Engine::Camera& camera) {
    const Engine::Transform* rig = camera.transform()->parent();
    const auto* pinch = rig != nullptr ? rig->gameObject()->GetComponent<Engine::CameraPinchControl>() : nullptr;
    return pinch != nullptr ? pinch->currentZoom() : camera.orthographicSize;
}

// Has to choose between rig and camera just as ZoomOf does, or a tween would read its start from
// one value and write to another.
void ShowZoom(Engine::Camera& camera, float zoom) {
    Engine::Transform* rig = camera.transform()->parent();
    auto* pinch = rig != nullptr ? rig->gameObject()->GetComponent<Engine::CameraPinchControl>() : nullptr;
    if (pinch != nullptr) {
        pinch->ShowZoom(zoom);
    } else {
        camera.orthographicSize = zoom;
    }
}

}  // namespace

void Transition::Start() {
    initialLeftPositions = LocalPositions(leftClouds);
    initialRightPositions = LocalPositions(rightClouds);
}

void Transition::ZoomOutStart() {
    if (animationIsRunning) return;
    animationIsRunning = true;
    ZoomTo(ZOOMED_OUT, false);
    MoveClouds(leftClouds, leftCloudSpeeds, nullptr);
    MoveClouds(rightClouds, rightCloudSpeeds, nullptr);
}

void Transition::ZoomTo(float zoom, bool last) {
    Engine::Camera* camera = mainCamera.Get();
    if (camera == nullptr) {
        // Without a camera no tween is made whose end could clear the flag, and ZoomOutStart would
        // refuse every later call.
        if (last) animationIsRunning = false;
        return;
    }
    const Engine::Ref<Engine::Camera> eye = camera;
    auto& tween = *Engine::Tweens::To<float>(
        [eye] { return eye ? ZoomOf(*eye) : 0.0f; },
        [eye](float value) {
            if (Engine::Camera* live = eye.Get()) ShowZoom(*live, value);
        },
        zoom, ZOOM_SECONDS);
    tween.SetTarget(camera);
    if (last) tween.OnComplete([self = Engine::Ref<Transition>(this)] {
        if (Transition* live = self.Get()) live->animationIsRunning = false;
    });
}

// Out (back null): every cloud to the middle, each arrival starting a zoom
// in; back: every cloud to its stored place.
void Transition::MoveClouds(const std::vector<Engine::Ref<Engine::GameObject>>& clouds, const std::vector<float>& durations,
                            const std::vector<Engine::Vector3>* back) {
    // The shorter list sets the limit: with the six default durations, a seventh cloud on a side
    // stays where it is.
    for (std::size_t i = 0; i < clouds.size() && i < durations.size(); ++i) {
        Engine::GameObject* cloud = clouds[i].Get();
        if (cloud == nullptr) continue;
        // Zero is in local space, so the clouds meet at their parent's origin.
        const Engine::Vector3 end = back != nullptr && i < back->size() ? (*back)[i] : Engine::Vector3::zero();
        auto& tween = *Engine::Tweens::LocalMove(cloud->transform(), end, durations[i]);
        // Only the way to the middle gets a callback; on the way back it would start ZoomIn again
        // and the clouds would never come to rest.
        if (back == nullptr) tween.OnComplete([self = Engine::Ref<Transition>(this)] {
            if (Transition* live = self.Get()) live->StartCoroutine(live->ZoomIn());
        });
    }
}

Engine::Coroutine Transition::ZoomIn() {
    // With the default durations the first cloud arrives after 0.5 s, so its zoom in begins at
    // about 2.5 s, when the 1.5 s zoom out is over.
    co_await Engine::WaitForSeconds(COVERED_SECONDS);
    ZoomTo(ZOOMED_IN, true);
    MoveClouds(leftClouds, leftCloudSpeeds, &initialLeftPositions);
    MoveClouds(rightClouds, rightCloudSpeeds, &initialRightPositions);
}

}  // namespace Ondara
