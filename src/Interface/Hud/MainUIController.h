#pragma once

#include <vector>

#include "Economy/Views/MainUIView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara::UI::Controller {

// Shows and hides the panels canvas, the HUD canvas and the further UI
// objects together, when a full-screen mode starts or ends.
class MainUIController : public Engine::SceneSingleton<MainUIController, MainUIView> {
public:
    Engine::Ref<Engine::GameObject> panelsUi;
    Engine::Ref<Engine::GameObject> hudUi;
    std::vector<Engine::Ref<Engine::GameObject>> otherUiObjects;

    void ActivateUI() override { SetAll(true); }
    void DisableUI() override { SetAll(false); }

private:
    void SetAll(bool active);
};

}  // namespace Ondara::UI::Controller

namespace Ondara {
using UI::Controller::MainUIController;
}
