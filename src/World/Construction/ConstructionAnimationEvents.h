#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Animator;
}

namespace Ondara {

// On a site's scaffold, finished building and smoke group: hands the end of
// their animations to the construction sequence. The animator beside it
// raises its timed events by name through this component.
class ConstructionAnimationEvents : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> gearIcon;  // over the site before construction

    void ConstAnimCompleted();
    void BuildingAnimCompleted();
    void SmokeAnimCompleted();
    // An animator event by its name; other names are left to the scene.
    bool OnAnimationEvent(const std::string& name);

    Engine::Animator* animator() const;
};

}  // namespace Ondara
