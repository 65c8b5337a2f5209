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

    // The named event's objects; empty when it has none.
    std::vector<Engine::Ref<Engine::GameObject>> MapObjectsOf(const std::string& eventName) const {
        for (const EventObjects& event : events) {
            if (event.eventName == eventName) return event.eventMapObjects;
        }
        return {};
    }
};

}  // namespace Ondara
