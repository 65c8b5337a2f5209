#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Interface/Hud/MovableUIObject.h"

namespace Ondara {

// The HUD's two layouts. Minimised: the bottom menu bar is shown with the
// small deploy button in it and the big deploy button is hidden; maximised:
// the other way round. Each switch is idempotent.
class MinimizeMaximize : public Engine::SceneSingleton<MinimizeMaximize> {
public:
    static constexpr float MOVE_SECONDS = 0.2f;
    static constexpr double SMALL_BUTTON_DELAY_SECONDS = 0.05;

    Engine::Event<> OnHUDMinimized;
    Engine::Event<> OnHUDMaximized;
    Engine::Ref<Engine::GameObject> smallAstronautButton;
    Engine::Ref<Engine::GameObject> smallAstronautButtonPlaceholder;
    MovableUIObject bottomBarUIObject;
    MovableUIObject bigButtonUIObject;
    MovableUIObject advancedBigButtonUIObject;

    bool IsMinimized() const { return _isMinimized; }

    Engine::Task<void> MinimizeAsync();
    Engine::Task<void> MaximizeAsync();
    void Minimize() { MinimizeAsync().Forget(); }
    void Maximize() { MaximizeAsync().Forget(); }

    // Slide to the hidden / shown place; complete when the slide does.
    static Engine::Task<void> MinimizeItem(MovableUIObject item);
    static Engine::Task<void> MaximizeItem(MovableUIObject item);

    bool _isMinimized = true;

private:
    // The big button in use: the advanced one once the deploy button is in its advanced mode.
    MovableUIObject& BigButton();
};

}  // namespace Ondara
