#pragma once

#include "Economy/Views/ResearchMultiplierView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Ondara {

// Stand-in until its subsystem is built: UpdateMultiplierButtons re-applies the buy count and the lock overlay.
// The research panel's buy-count buttons: x1, x5 and Max (1000 levels: as many as affordable).
class ResearchMultiplierButtons : public ResearchMultiplierView {
public:
    static constexpr int MAX_COUNT = 1000;

    int selectedMultiplier = 1;
    Engine::Ref<Engine::GameObject> lockOverlay;

    // Selects 1, 5 or 1000 and applies it.
    void SelectMultiplier(int value);
    // Applies the selection to the basic research (always x1 while multiple
    // research is locked) and shows the lock overlay while it is.
    void UpdateMultiplierButtons() override;
    static bool MultipleResearchUnlocked();
};

}  // namespace Ondara
