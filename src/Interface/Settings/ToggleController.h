#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Views/ToggleView.h"

namespace Ondara {

// Which stored switch a settings toggle shows.
enum class ToggleType { Music = 0, SFX = 1, LowPerformance = 2, Reminder = 3 };

// One on/off switch of the settings page: a handle that slides across its
// track and turns over, the track and handle recoloured. It reads its stored
// value once when it wakes; afterwards only the code that flips the value
// redraws it (through SwapToggle), and the switch itself stores nothing.
class ToggleController : public ToggleView {
public:
    static constexpr float HANDLE_SECONDS = 0.4f;
    static constexpr float BACKGROUND_SECONDS = 0.6f;
    static constexpr float ON_TURN_DEGREES = 180;

    // Set before the switch wakes.
    Engine::Ref<Engine::RectTransform> uiHandleRectTransform;
    Engine::Color backgroundActiveColor = Engine::Color::white();
    Engine::Color handleActiveColor = Engine::Color::white();
    ToggleType toggleType = ToggleType::Music;

    // Captured when the switch wakes: the off look.
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Image> handleImage;
    Engine::Color backgroundDefaultColor = Engine::Color::white();
    Engine::Color handleDefaultColor = Engine::Color::white();
    Engine::Vector2 handlePosition;
    int value = 0;

    void SwapToggle(bool on) override;

protected:
    void Awake() override;
};

}  // namespace Ondara
