#pragma once

#include "Economy/Views/ResearchMultiplierView.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Color.h"
#include "Engine/UI/Image.h"

namespace Ondara {

// The research panel's buy-count selector: x1, x5 and Max (1000 levels: as
// many as affordable). x5 and Max stay locked until multiple research is owned.
class ResearchMultiplierButtons : public ResearchMultiplierView {
public:
    static constexpr int MAX_COUNT = 1000;

    Engine::Color activeImage = Engine::Color::FromBytes(255, 170, 40);
    Engine::Color passiveImage = Engine::Color::FromBytes(52, 64, 110);
    Engine::Color lockedImage = Engine::Color::FromBytes(40, 44, 60);
    Engine::Ref<Engine::GameObject> lockOverlay;  // shown while multiple research is locked
    Engine::Ref<Engine::Image> button1, button5, buttonMax;
    int currentPosition = 0;  // 0: x1, 1: x5, 2: Max
    int selectedMultiplier = 1;

    // 0, 1 or 2; any other position changes nothing.
    void ChangeMultiplier(int position);
    // Selects by value: 1, 5 or 1000 (anything else: 1).
    void SelectMultiplier(int value);
    void UpdateMultiplierButtons() override;
    static bool MultipleResearchUnlocked();

protected:
    void Start() override;

private:
    Engine::Task<void> StartWhenEpicResearchExists();
};

}  // namespace Ondara
