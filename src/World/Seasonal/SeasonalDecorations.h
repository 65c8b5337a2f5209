#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Ondara {

// The colony's seasonal objects: each event has one object per planet, and
// the current planet's one shows once its event runs. It stays for the rest
// of the scene, as what an event put up does.
class SeasonalDecorations : public Engine::Behaviour {
public:
    struct EventObjects {
        std::string eventName;
        std::vector<Engine::Ref<Engine::GameObject>> eventMapObjects;  // by planet index
        bool shown = false;
    };
    std::vector<EventObjects> events;

protected:
    void Update() override;
};

}  // namespace Ondara
