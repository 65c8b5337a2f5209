#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Slider;
}

namespace Ondara {

// A fill bar: its owners write percentage; every frame the slider follows it
// and the optional text shows it in percent. Either widget may be absent.
class SliderPercentageBar : public Engine::Behaviour {
public:
    float percentage = 0;
    float maxPercentage = -1;  // -1: no maximum
    bool smooth = false;
    bool updateText = true;
    Engine::Ref<Engine::GameObject> sliderText;  // a text object
    Engine::Ref<Engine::Slider> mySlider;

    // Draws the slider and its text; called every frame.
    void SetSlider();
    // The number the text shows: percent of the maximum (clamped) or the raw value.
    float ShownPercentage() const;

protected:
    void Update() override { SetSlider(); }
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Ondara
