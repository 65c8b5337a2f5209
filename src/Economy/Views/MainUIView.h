#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// The game interface's canvases as full-screen modes hide and show them; the
// interface's MainUIController fills it in. Instance is null without a HUD.
class MainUIView : public Engine::SceneSingleton<MainUIView> {
public:
    virtual void ActivateUI() = 0;
    virtual void DisableUI() = 0;
};

}  // namespace Ondara
