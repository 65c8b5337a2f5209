#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"

namespace Ondara {

// A drag scroller for tall panel content: the content follows the finger up
// and down, glides on after a long enough drag, can be pulled 100 units past
// either limit and springs back. It works only while its panel sits in place
// (posGuide's local x at sliderWorkPosX) and no panel is moving. Objects of
// activeObjList are shown only inside a height band, to spare the drawing.
class UISlider : public Engine::Behaviour {
public:
    static constexpr float MIN_GLIDE_DRAG = 20;
    static constexpr float OVERSCROLL = 100;
    static constexpr float GLIDE_DECAY = 0.94f;
    static constexpr float SPRING_RATE = 15;

    Engine::Vector3 pos1;
    bool sliderPerm = false;
    float sliderLowerLimit = 0;
    float sliderUpperLimit = 0;
    bool isSlidable = true;
    Engine::Ref<Engine::GameObject> posGuide;
    Engine::Vector3 speed;
    float sliderWorkPosX = 0;
    Engine::Vector3 mag;
    std::vector<Engine::Ref<Engine::GameObject>> activeObjList;
    float activatorLowLimit = 0;
    float activatorUpLimit = 0;
    double sensitivity = 1;
    bool sliderWorkPermWithWidth = false;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Move();
    void CullBand();
    // The primary pointer's screen point in the world, in the plane of the parent's rectangle.
    Engine::Vector3 TouchPoint() const;
};

}  // namespace Ondara
