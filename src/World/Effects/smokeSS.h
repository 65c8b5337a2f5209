#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// A frame-capture tool for the construction smoke: from its 60th frame to
// its 140th it saves every fifth frame as a screenshot "tt12" .. "tt28".
// Placed only in test builds.
class smokeSS : public Engine::Behaviour {
public:
    static constexpr int FIRST_FRAME = 60;
    static constexpr int LAST_FRAME = 140;
    static constexpr int EVERY = 5;

    int name = 0;  // the frame counter
    int horizon = 0;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Ondara
