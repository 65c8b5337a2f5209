#pragma once

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: DisableUI and ActivateUI hide and show the whole interface.
// Hides and shows the whole game interface at once.
class MainUIController : public Engine::SceneSingleton<MainUIController> {
public:
    Engine::Ref<Engine::GameObject> panelsCanvas;
    Engine::Ref<Engine::GameObject> hudCanvas;
    std::vector<Engine::Ref<Engine::GameObject>> otherUIObjects;

    void DisableUI() { SetAll(false); }
    void ActivateUI() { SetAll(true); }

private:
    void SetAll(bool active);
};

}  // namespace Ondara
