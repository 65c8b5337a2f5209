#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// Shakes its object by a trauma value that decays by itself: the object's
// local rotation follows smooth noise scaled by the trauma. Writing Trauma
// starts a shake.
class CameraShake : public Engine::Behaviour {
public:
    bool camShakeAcive = true;
    float traumaMult = 16;
    float traumaMag = 0.8f;
    float traumaRotMag = 17;
    float traumaDepthMag = 0.6f;
    float traumaDecay = 1.3f;
    float timeCounter = 0;

    float Trauma() const { return trauma; }
    // Kept within 0 .. 1.
    void SetTrauma(float value);

protected:
    void Update() override;

private:
    float trauma = 0;
};

}  // namespace Ondara
