#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SingletonView.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"

namespace Ondara {

// Where the tutorial's pointing finger points.
struct FingerConfig {
    enum class Direction { LEFT, RIGHT, TOP, BOTTOM };

    Engine::Ref<Engine::GameObject> parent;  // the target
    Engine::Vector2 positionDelta;
    Direction direction = Direction::LEFT;
    Engine::Vector3 scale = Engine::Vector3::one();
};

// The tutorial's finger as the interface shows and hides it (Tasks/Tutorial/TutorialUtils).
class TutorialFingerView : public Engine::SingletonView<TutorialFingerView> {
public:
    virtual void ShowFinger(const FingerConfig& config, bool blockOthers) = 0;
    // The given configuration's finger, or the last one shown when none is given.
    virtual void DisableFinger(const FingerConfig* config, bool blockOthers) = 0;
};

}  // namespace Ondara
