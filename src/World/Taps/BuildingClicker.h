#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"

namespace Engine {
class Camera;
class CanvasGroup;
class GameObject;
struct RaycastHit;
}  // namespace Engine

namespace Ondara {

class AnimalRunningAI;
class CameraShake;

// Turns taps on the colony world into actions, after every frame's updates:
// a building opens its panel when the same tag is under the finger at press
// and at release and the camera has not moved in between (a drag opens
// nothing); a meteor falls at the press; a vehicle plays its sound; the item
// above a gem carrier's head pays gems and the bullet astronaut's brings a
// meteor shower.
class BuildingClicker : public Engine::SceneSingleton<BuildingClicker> {
public:
    // Below this camera travel between press and release a tap still counts.
    static constexpr float MAX_CAMERA_TRAVEL = 0.1f;
    static constexpr float SHOWER_ZOOM = 25;
    // The red warning: alpha change per step and pulses before the shower.
    static constexpr float WARNING_ALPHA_STEP = 0.04f;
    static constexpr int WARNING_PULSES = 3;

    std::string buildingName;
    std::string buildingName2 = "-";
    std::string buildName;
    std::string buildName2 = "-";
    Engine::Vector3 pos1;
    Engine::Vector3 pos2;
    // The floating reward text (a FloatingPrice) and the burst at a tapped item.
    Engine::Ref<Engine::GameObject> pricePref;
    Engine::Ref<Engine::GameObject> santaParticle;
    Engine::Ref<Engine::Camera> camera;
    std::vector<Engine::Ref<Engine::CanvasGroup>> redWarning;
    int warningCount = 0;
    bool goingUp = false;
    bool goingDown = false;
    // Shaken as the shower's meteors come.
    Engine::Ref<CameraShake> showerShake;
    static constexpr float SHOWER_TRAUMA = 0.6f;
    // A shower brings min .. max - 1 meteors.
    int minMeteorToSpawnByBulletAstronauts = 8;
    int maxMeteorToSpawnByBulletAstronauts = 10;
    // Written by the tutorial: the map is blocked, but for the one tag in except.
    bool disable = false;
    std::string except;

    bool ShouldClickGoThrough(const std::string& tag) const;
    // The decision of a completed tap.
    void SceneDecider(const std::string& pressTag, const std::string& releaseTag);

    // What a completed tap on a tag outside the router's own table does, for
    // actors whose owners the router does not know (the snowman, the
    // Halloween spider). Owners set it once the router exists (in their Start)
    // on every load of the game scene; an empty action removes it.
    void SetTagAction(const std::string& tag, std::function<void()> action);

    // The reward of a tapped item above an astronaut's head: gems for a gem
    // carrier or a special-event item, the meteor shower for the bullet astronaut.
    void ClickItemAboveHead(const Engine::RaycastHit& hit, AnimalRunningAI& astronaut, bool isBullet);
    // The meteor shower: sound, zoom, the red warning, then the meteors.
    void PlayBulletAstronautEffect();
    void StartMeteorShower() { PlayBulletAstronautEffect(); }
    // Pulses the red warning, then calls back with true.
    Engine::Coroutine PlayRedWarning(std::function<void(bool)> callback);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool CastFrom(Engine::Vector2 screen, Engine::RaycastHit& hit) const;
    // Steps of a frame; false when the frame ends.
    bool FirstFingerPress();
    bool FirstFingerRelease();
    void AdditionalFingers();
    void TapItem(const Engine::RaycastHit& hit);
    void TapAdditionalItem(const Engine::RaycastHit& hit);
    void ShowGemReward(const Engine::RaycastHit& hit);
    void ShowItemBurst(const Engine::RaycastHit& hit);
    void PulseWarningStep();

    std::map<std::string, std::function<void()>> tagActions;
};

}  // namespace Ondara
