#pragma once

#include <optional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SingletonView.h"

namespace Ondara {

// What the income loop and the colony's seasonal decorations ask of the
// seasonal events: an event's own astronaut and whether a named event runs
// (LiveOps/SpecialEvents/SpecialEventManager).
class SpecialEventsView : public Engine::SingletonView<SpecialEventsView> {
public:
    struct EventAstronaut {
        Engine::Ref<Engine::GameObject> customAstronautModel;
        float customAstronautSpawnChance = 0;  // percent
    };

    // Of the first active event that brings its own astronaut; none without one.
    virtual std::optional<EventAstronaut> ActiveEventAstronaut() const = 0;
    // True while the named event's window is open; false without such an event.
    virtual bool IsEventActive(const std::string& eventName) const = 0;
};

}  // namespace Ondara
