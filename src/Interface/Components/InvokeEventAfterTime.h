#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace Ondara {

// Invokes its event once, a random while after it starts: between the two
// delays when minimumDelay >= 0 and maximumDelay > 0, else on the next frame.
class InvokeEventAfterTime : public Engine::Behaviour {
public:
    float minimumDelay = 0;
    float maximumDelay = 0;
    Engine::Event<> unityEvent;

    // The wait chosen at start, in seconds of game time.
    float Delay() const;

protected:
    void Start() override;

private:
    Engine::Coroutine WaitAndInvoke(float seconds);
};

}  // namespace Ondara
