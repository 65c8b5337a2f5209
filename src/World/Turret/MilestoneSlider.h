#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Image;
class Slider;
}  // namespace Engine

namespace Ondara::UI::Display {

// A slider with one mark per step: the marks below the current count show.
class MilestoneSlider : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Slider> slider;
    std::vector<Engine::Ref<Engine::Image>> milestones;

    void UpdateSlider(float current);
};

}  // namespace Ondara::UI::Display
