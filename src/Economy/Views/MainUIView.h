#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// Hiding and showing the whole game interface around a planet pass (Interface/Hud/MainUIController).
class MainUIView : public Engine::SingletonView<MainUIView> {
public:
    virtual void DisableUI() = 0;
    virtual void ActivateUI() = 0;
};

}  // namespace Ondara
