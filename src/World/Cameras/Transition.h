#pragma once

#include <vector>

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Ondara {

// The cloud transition: the camera zooms out while clouds from both sides
// close over the view, stays covered a moment, then zooms back in as the
// clouds draw back to where they stood.
class Transition : public Engine::Behaviour {
public:
    static constexpr float ZOOMED_OUT = 40;
    static constexpr float ZOOMED_IN = 20;
    static constexpr float ZOOM_SECONDS = 1.5f;
    static constexpr float COVERED_SECONDS = 2;

    Engine::Ref<Engine::Camera> mainCamera;
    std::vector<Engine::Ref<Engine::GameObject>> leftClouds;
    std::vector<Engine::Ref<Engine::GameObject>> rightClouds;
    std::vector<Engine::Vector3> initialLeftPositions;
    std::vector<Engine::Vector3> initialRightPositions;
    // Seconds each cloud of a side takes, by its place in the list.
    std::vector<float> leftCloudSpeeds{0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    std::vector<float> rightCloudSpeeds{0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    bool animationIsRunning = false;

    // Ignored while a transition runs.
    void ZoomOutStart();

protected:
    void Start() override;

private:
    Engine::Coroutine ZoomIn();
    void ZoomTo(float zoom, bool last);
    void MoveClouds(const std::vector<Engine::Ref<Engine::GameObject>>& clouds, const std::vector<float>& durations,
                    const std::vector<Engine::Vector3>* back);
};

}  // namespace Ondara
