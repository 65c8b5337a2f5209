#include "Tasks/Tutorial/TutorialStepsBuild.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Interface/Hud/MainUIController.h"
#include "Tasks/Tutorial/Tutorials/OpeningSteps.h"

namespace Ondara::Tasks::Tutorial {

namespace {

using namespace Tutorials;
using Engine::Vector3;

Engine::RectTransform* HudRect(const std::string& path) {
    const MainUIController* frame = MainUIController::Instance;
    Engine::Transform* found = frame != nullptr && frame->hudUi ? frame->hudUi->transform()->Find(path) : nullptr;
    return found != nullptr ? Engine::RectTransform::Of(found->gameObject()) : nullptr;
}

FingerConfig Config(Engine::RectTransform* parent, Engine::Vector2 delta, TutorialFingerDirection direction) {
    FingerConfig config;
    config.parent = parent;
    config.positionDelta = delta;
    config.direction = direction;
    return config;
}

template <typename T>
T* Step(Engine::GameObject& root, const std::string& name) {
    return Engine::GameObject::Create(name, root.transform())->AddComponent<T>();
}

// Where the camera rig rests over the colony's middle.
constexpr Vector3 CENTER{-1, 0, 12};

}  // namespace

void AddTutorialSteps(Engine::GameObject& root) {
    // The small deploy button, the finger above it pointing down.
    const FingerConfig smallDeploy = Config(HudRect("BottomHud/BottomBar/SmallDeployButton"), {0, 40}, TutorialFingerDirection::TOP);
    Step<TutorialStep01>(root, "TutorialStep01")->cameraCenterPosition = CENTER;
    Step<TutorialStep02>(root, "TutorialStep02")->astronautButtonFingerConfig = smallDeploy;
    Step<TutorialStep03>(root, "TutorialStep03")->astronautButtonFingerConfig = smallDeploy;
}

}  // namespace Ondara::Tasks::Tutorial
