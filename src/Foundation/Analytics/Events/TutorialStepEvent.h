#pragma once

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// A tutorial step starting or the tutorial completing at a step: "step" and the
// "Tutorial" progression with the step as its second level.
class TutorialStepEvent : public NamedGameEvent {
public:
    void Fire(int step) const;

protected:
    constexpr TutorialStepEvent(const char* eventName, const char* firebaseName, const char* facebookName,
                                ProgressionStatus status)
        : NamedGameEvent(eventName, firebaseName, facebookName), status(status) {}

private:
    ProgressionStatus status;
};

}  // namespace Ondara::Analytics::Events
