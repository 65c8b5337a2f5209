#pragma once

#include <string>

#include "Foundation/Analytics/GameEvent.h"

namespace Ondara::Analytics::Events {

// Marks a service as switched off for an event.
inline constexpr const char* OFF = nullptr;

// An event whose names are fixed when it is made: its own name and the names
// it goes by at the app-analytics and the social service (OFF: not sent there).
class NamedGameEvent : public GameEvent {
public:
    std::string EventName() const override { return eventName; }
    bool LogToFirebase() const override { return firebaseName != OFF; }
    std::string FirebaseEventName() const override { return firebaseName != OFF ? firebaseName : eventName; }
    bool LogToFacebook() const override { return facebookName != OFF; }
    std::string FacebookEventName() const override { return facebookName != OFF ? facebookName : eventName; }

protected:
    constexpr NamedGameEvent(const char* eventName, const char* firebaseName, const char* facebookName)
        : eventName(eventName), firebaseName(firebaseName), facebookName(facebookName) {}

private:
    const char* eventName;
    const char* firebaseName;
    const char* facebookName;
};

}  // namespace Ondara::Analytics::Events
