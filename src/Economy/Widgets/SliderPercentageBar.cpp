/*
 * Pushes a percentage into a slider and, separately, into its text. The text is computed from the
 * target and not from the slider, so with smoothing on it shows the final number while the slider
 * is still moving.
 */
#include "Economy/Widgets/SliderPercentageBar.h"

#include <algorithm>

#include "Economy/Widgets/UiWrite.h"
#include "Engine/Core/CloneMap.h"
#include "Engine/Text/NumberFormat.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Slider.h"

namespace Ondara {

float SliderPercentageBar::ShownPercentage() const {
    if (maxPercentage > 0) return std::clamp(percentage / maxPercentage * 100, 0.0f, 100.0f);
    return percentage;
}

void SliderPercentageBar::SetSlider() {
    if (Engine::Slider* slider = mySlider.Get()) {
        if (maxPercentage > 0) slider->SetMaxValue(maxPercentage);
        // Each frame closes a share of the remaining gap: at 0.02 s the share is 0.1, so a slider
        // at 0 with target 50 moves to 5.
        const float shown = smooth ? slider->value() + (percentage - slider->value()) * (5 * Engine::Time::deltaTime()) : percentage;
        slider->SetValue(shown);
    }
    if (sliderText && updateText) UiWrite::SetText(sliderText, Engine::Text::FormatNumber(ShownPercentage(), "0") + "%");
}

void SliderPercentageBar::OnCloned(const Engine::CloneMap& map) {
    sliderText = map.Map(sliderText);
    mySlider = map.Map(mySlider);
}

}  // namespace Ondara
