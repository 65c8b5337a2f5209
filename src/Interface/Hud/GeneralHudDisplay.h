#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Slider;
class UIText;
}  // namespace Engine

namespace Ondara::UI::Display {

// The HUD's money, income per second, astronaut count and the progress
// towards the next planet, redrawn every frame from the economy.
class GeneralHudDisplay : public Engine::Behaviour {
public:
    // The progress curve's exponent, a single-precision constant widened to double.
    static constexpr double PROGRESS_EXPONENT = static_cast<double>(0.3333f);

    Engine::Ref<Engine::UIText> moneyPerSecondText;
    Engine::Ref<Engine::UIText> moneyText;
    Engine::Ref<Engine::UIText> astronautText;
    Engine::Ref<Engine::Slider> galaxySlider;

    // Redraws the texts and the slider from the economy's fields as they are now.
    void Refresh();
    void SetProgressBar();
    // The slider value for a colony value against the next planet's requirement.
    static int GalaxyProgress(double colonyValue, double requiredColonyValue);

    static std::string IncomeText(double moneyPerSecond);

protected:
    void Update() override { Refresh(); }
};

}  // namespace Ondara::UI::Display
