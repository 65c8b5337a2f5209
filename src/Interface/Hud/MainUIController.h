#pragma once

#include <vector>

#include "Economy/Views/MainUIView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: DisableUI and ActivateUI hide and show the whole interface.
// Hides and shows the whole game interface at once.
class MainUIController : public Engine::SceneSingleton<MainUIController, MainUIView> {
public:
    Engine::Ref<Engine::GameObject> panelsCanvas;
    Engine::Ref<Engine::GameObject> hudCanvas;
    std::vector<Engine::Ref<Engine::GameObject>> otherUIObjects;

    void DisableUI() override { SetAll(false); }
    void ActivateUI() override { SetAll(true); }

private:
    void SetAll(bool active);
};

}  // namespace Ondara
