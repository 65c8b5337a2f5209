#pragma once

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// The tutorial beginning or finishing: besides the dispatch, the "Tutorial"
// progression with the event's status, after an attribution event when it has one.
class TutorialEvent : public NamedGameEvent {
public:
    void Fire() const;

protected:
    constexpr TutorialEvent(const char* eventName, const char* firebaseName, const char* facebookName,
                            ProgressionStatus status, const char* attributionEvent)
        : NamedGameEvent(eventName, firebaseName, facebookName), status(status), attributionEvent(attributionEvent) {}

private:
    ProgressionStatus status;
    const char* attributionEvent;  // null: none
};

}  // namespace Ondara::Analytics::Events
