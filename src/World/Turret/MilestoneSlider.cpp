#include "World/Turret/MilestoneSlider.h"

#include <algorithm>

#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"

namespace Ondara::UI::Display {

void MilestoneSlider::UpdateSlider(float current) {
    const auto marks = static_cast<float>(milestones.size());
    const float last = std::max(marks - 1, 0.0f);
    if (Engine::Slider* bar = slider.Get()) {
        // The maximum first, so the value is not clamped to an older one.
        bar->SetMaxValue(last);
        bar->SetValue(std::clamp(current - 1, 0.0f, last));
    }
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        if (Engine::Image* mark = milestones[i].Get()) mark->gameObject()->SetActive(static_cast<float>(i) < current);
    }
}

}  // namespace Ondara::UI::Display
