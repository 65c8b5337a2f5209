#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Color.h"

namespace Engine {
class RectTransform;
class UIText;
}  // namespace Engine

namespace Ondara {

// A reward text in the world: a label of the world texts' canvas kept over
// its object's place, in its colour (a rewardInScp on the object makes it
// rise and fade away).
class FloatingPrice : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> canvas;
    float fontSize = 34;
    Engine::Color color = Engine::Color::white();

    void SetText(const std::string& value);
    const std::string& text() const { return shown; }
    // The label on the canvas (null before the first frame or without a canvas).
    Engine::UIText* label() const { return labelText.Get(); }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Place();
    std::string shown;
    Engine::Ref<Engine::UIText> labelText;
    Engine::Ref<Engine::UIText> shadowText;
};

}  // namespace Ondara
