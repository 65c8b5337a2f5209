/*
 * Follows pointers from press to release and turns them into taps on tagged world objects.
 * LateUpdate handles the primary pointer first, through the mouse calls, and then the further
 * fingers. A press stores the tag it hit and the camera position and acts at once on vehicles,
 * items and meteors; a release stores its own pair and hands both tags to SceneDecider. The
 * disable and except fields, read through ShouldClickGoThrough, can stop a step and with it the
 * rest of the frame.
 */
#include "World/Taps/BuildingClicker.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/World/Camera.h"
#include "Engine/World/Collider.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "World/Meteors/MeteorScript.h"

namespace Ondara {

namespace {

// Assigned from strings, not literals: g++ 12 at -O3 warns falsely (-Wrestrict) on a literal assignment.
const std::string NO_BUILDING = "-";
// Differs from NO_BUILDING on purpose: with both extra-finger tags reset, press and release still
// do not match.
const std::string NO_FINGER_BUILDING = "--";

using Engine::Input;
using Engine::InputState;

// The primary pointer over the UI: with a mouse, the mouse or the first
// finger; without one, the first finger.
bool PrimaryOverUI() {
    const bool firstFingerOver = Input::touchCount() > 0 && Engine::EventSystem::IsPointerOverUI(Input::GetTouch(0).fingerId);
    if (Input::mousePresent()) return Engine::EventSystem::IsPointerOverUI(InputState::MOUSE_POINTER) || firstFingerOver;
    return firstFingerOver;
}

// Call it after a successful cast, since it uses the collider without a check.
std::string TagOf(const Engine::RaycastHit& hit) { return hit.collider->gameObject()->tag(); }

void PlayCarSound(const std::string& name) {
    for (int number = 1; number <= 10; ++number) {
        // The whole name must be a number from 1 to 10: an object named "3" plays "car3", one
        // named "truck3" plays nothing.
        if (name == std::to_string(number)) ManagerCalls::PlaySound("car" + name);
    }
}

}  // namespace

// With disable off, every tag passes. With it on, an empty except blocks all tags, and a filled
// one lets just that tag through.
bool BuildingClicker::ShouldClickGoThrough(const std::string& tag) const {
    if (except.empty()) return !disable;
    return !disable || tag == except;
}

void BuildingClicker::Start() {
    // The UI's routing must run from the first frame, or the first press
    // would not know whether it was over the UI.
    Engine::EventSystem::Current();
    if (Engine::GameObject* eye = Engine::GameObject::FindWithTag("MainCamera")) camera = eye->GetComponent<Engine::Camera>();
}

// False means no camera or nothing struck; callers then leave hit unread.
bool BuildingClicker::CastFrom(Engine::Vector2 screen, Engine::RaycastHit& hit) const {
    const Engine::Camera* eye = camera.Get();
    return eye != nullptr && Engine::Physics::Raycast(eye->ScreenPointToRay(screen), hit);
}

void BuildingClicker::LateUpdate() {
    const GameSceneManager* panels = GameSceneManager::Instance;
    if (panels != nullptr && panels->IsBlurOpen()) return;
    const Engine::Camera* eye = camera.Get();
    if (eye == nullptr || !eye->gameObject()->activeInHierarchy()) return;
    const bool pressed = Input::GetMouseButtonDown(0) && !PrimaryOverUI();
    if (pressed && !FirstFingerPress()) return;
    if (!pressed && Input::GetMouseButtonUp(0) && !FirstFingerRelease()) return;
    AdditionalFingers();
}

bool BuildingClicker::FirstFingerPress() {
    Engine::RaycastHit hit;
    // A press on empty space is no reason to end the frame, so further fingers are still handled.
    if (!CastFrom(Input::mousePosition(), hit)) return true;
    // Must be set before TapItem, which reads buildingName to tell the kinds of item apart.
    buildingName = TagOf(hit);
    if (!ShouldClickGoThrough(buildingName)) return false;
    pos1 = camera->transform()->position();
    if (buildingName == "car") PlayCarSound(hit.collider->gameObject()->name());
    TapItem(hit);
    MeteorScript::KnockDownTapped(hit.collider->gameObject());
    return true;
}

bool BuildingClicker::FirstFingerRelease() {
    Engine::RaycastHit hit;
    if (CastFrom(Input::mousePosition(), hit)) {
        buildingName2 = TagOf(hit);
        pos2 = camera->transform()->position();
    }
    if (!ShouldClickGoThrough(buildingName)) return false;
    SceneDecider(buildingName, buildingName2);
    // Both tags are forgotten so that this press cannot complete a second tap.
    buildingName.clear();
    buildingName2 = NO_BUILDING;
    return true;
}

void BuildingClicker::AdditionalFingers() {
    if (Input::touchCount() < 2) {
        buildName = NO_FINGER_BUILDING;
        buildName2 = NO_BUILDING;
        return;
    }
    // Starts at 1 because finger 0 is the primary pointer handled above. SceneDecider's camera
    // check still uses pos1 and pos2 from that pointer, as no position is stored here.
    for (int i = 1; i < Input::touchCount(); ++i) {
        const Engine::Touch touch = Input::GetTouch(i);
        Engine::RaycastHit hit;
        const bool hits = CastFrom(touch.position, hit);
        if (touch.phase == Engine::TouchPhase::BEGAN && !Engine::EventSystem::IsPointerOverUI(touch.fingerId) && hits) {
            MeteorScript::KnockDownTapped(hit.collider->gameObject());
            TapAdditionalItem(hit);
            buildName = TagOf(hit);
        }
        const bool lifted = touch.phase == Engine::TouchPhase::ENDED || touch.phase == Engine::TouchPhase::CANCELED;
        if (lifted && hits) {
            buildName2 = TagOf(hit);
            // A blocked release also ends the frame for the fingers after this one.
            if (!ShouldClickGoThrough(buildName2)) return;
            SceneDecider(buildName, buildName2);
        }
    }
}

}  // namespace Ondara
