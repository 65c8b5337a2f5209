#pragma once

#include <string>

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// A task completed or collected: its category and id. Not sent to the social service.
class AchievementEvent : public NamedGameEvent {
public:
    void Fire(const std::string& category, int taskId) const;

protected:
    constexpr explicit AchievementEvent(const char* eventName) : NamedGameEvent(eventName, eventName, OFF) {}
};

}  // namespace Ondara::Analytics::Events
