#pragma once

#include <functional>
#include <map>
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"

namespace Engine {
class Camera;
struct RaycastHit;
}  // namespace Engine

namespace Ondara {

// Turns taps on the colony world into actions, after every frame's updates:
// a building opens its panel when the same tag is under the finger at press
// and at release and the camera has not moved in between (a drag opens
// nothing); a meteor falls at the press; a vehicle plays its sound.
class BuildingClicker : public Engine::SceneSingleton<BuildingClicker> {
public:
    // Below this camera travel between press and release a tap still counts.
    static constexpr float MAX_CAMERA_TRAVEL = 0.1f;

    std::string buildingName;
    std::string buildingName2 = "-";
    std::string buildName;
    std::string buildName2 = "-";
    Engine::Vector3 pos1;
    Engine::Vector3 pos2;
    Engine::Ref<Engine::Camera> camera;
    // Written by the tutorial: the map is blocked, but for the one tag in except.
    bool disable = false;
    std::string except;

    bool ShouldClickGoThrough(const std::string& tag) const;
    // The decision of a completed tap.
    void SceneDecider(const std::string& pressTag, const std::string& releaseTag);
    // What a completed tap on a tag outside the table does, set by the actor
    // that carries the tag (the seasonal figures); a later action replaces it.
    void SetTapAction(const std::string& tag, std::function<void()> action);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool CastFrom(Engine::Vector2 screen, Engine::RaycastHit& hit) const;
    // Steps of a frame; false when the frame ends.
    bool FirstFingerPress();
    bool FirstFingerRelease();
    void AdditionalFingers();

    std::map<std::string, std::function<void()>> tapActions;
};

}  // namespace Ondara
