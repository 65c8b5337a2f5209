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

// A price that floats up from where a meteor burst: a label of the world
// texts' canvas kept over its object's place, rising and fading until it
// removes itself.
class FloatingPrice : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> canvas;
    float riseSpeed = 2.5f;  // metres per second
    float lifetime = 1.6f;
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
    float age = 0;
    Engine::Ref<Engine::UIText> labelText;
    Engine::Ref<Engine::UIText> shadowText;
};

}  // namespace Ondara
