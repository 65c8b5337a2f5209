#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Time/DateTime.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

// The end of the Halloween discount; the minimal date without the event or its dates.
Engine::DateTime HalloweenDiscountEnd();

// The Halloween badge of the HUD's event column: the time left of the
// Halloween discount; it hides itself once the discount has ended.
class HalloweenBadgeDisplay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UIText> badgeEndDateCounter;
    Engine::DateTime halloweenEndDate;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Ondara
