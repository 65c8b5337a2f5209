#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class GameObject;
class UIText;
}  // namespace Engine

namespace Ondara::Boosts {
struct Boost;
}

namespace Ondara::UI::Display {

// The HUD icon of a running double earning with its time left.
class DoubleEarningBoostIconDisplay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> content;
    Engine::Ref<Engine::UIText> timeText;
    Ondara::Boosts::Boost* doubleEarningBoost = nullptr;

protected:
    void Start() override;

private:
    Engine::Task<void> FindBoost();
    Engine::Task<void> Refresh();
};

}  // namespace Ondara::UI::Display
