#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Vector3.h"
#include "Engine/UI/Color.h"

namespace Ondara {

// The small reward text above a tap: every frame it takes its facing, rises
// along its own up and fades by a hundredth; faded out (about 100 frames),
// it removes itself. It animates the FloatingPrice on its object.
class rewardInScp : public Engine::Behaviour {
public:
    static constexpr float FADE_PER_FRAME = 0.01f;

    Engine::Color clr = Engine::Color::white();
    float clrF = 1;
    // Scene values: the turn that faces the camera, the rise of one frame.
    Engine::Vector3 facing{30, 45, 0};
    float risePerFrame = 0.1f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowOpacity(float opacity) const;
};

}  // namespace Ondara
