#pragma once

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"

namespace Ondara {

class ResearchMultiplierButtons;

// The buy-count selector as a marker that slides under its three labels
// (x1, x5, Max): a tap on a label moves it there, a swipe moves it one step.
// The choice goes through the button selector's rule, so x5 and Max stay out
// of reach until multiple research is owned.
class ResearchPointerDrag : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> activeIndicator;
    // Label objects, each with its text as first child.
    Engine::Ref<Engine::GameObject> button1, button5, buttonMax;
    Engine::Ref<ResearchMultiplierButtons> buttons;
    float dragSpeed = 5;
    Engine::Vector3 button1Position, button5Position, buttonMaxPosition;
    int currentPosition = 0;
    Engine::Vector3 destination;
    Engine::Vector3 initialMousePosition;
    bool dragAnimationRunning = false;

    void OpenInfoPanel(Engine::GameObject* infoPanel);
    void ChangeMultiplier(int position) { ChangeMultiplier(position, true); }
    void ChangeMultiplier(int position, bool withAnimation);
    void StopAnimation();
    void UpdateDestination();
    void DisableButtons();
    void OnPointerDown();
    void OnPointerUp();

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Coroutine ButtonDragAnimation();
    Engine::CoroutineHandle slide;
};

}  // namespace Ondara
