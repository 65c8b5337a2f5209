#pragma once

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// The colony's seasonal objects, built hidden: each event has one object per
// planet, which its event shows when it starts (LiveOps/SpecialEvents).
class SeasonalDecorations : public Engine::SceneSingleton<SeasonalDecorations> {
public:
    struct EventObjects {
        std::string eventName;
        std::vector<Engine::Ref<Engine::GameObject>> eventMapObjects;  // by planet index
    };
    std::vector<EventObjects> events;
    // The Christmas snowman's model, placed by its mini-game: the built parts
    // (one child per stage) under child 0, the level-up particles on child 1,
    // the completed message on child 2 and the look before any stage last.
    Engine::Ref<Engine::GameObject> snowmanTemplate;

    // The named event's objects; empty when it has none.
    std::vector<Engine::Ref<Engine::GameObject>> MapObjectsOf(const std::string& eventName) const {
        for (const EventObjects& event : events) {
            if (event.eventName == eventName) return event.eventMapObjects;
        }
        return {};
    }
};

}  // namespace Ondara
