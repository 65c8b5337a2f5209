#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Canvas;
}

namespace Ondara {

// Scales a UI canvas laid out for a 1080-unit-wide screen to the device's
// width, once, when the canvas object is created. Tall screens (height at
// least twice the width) and screens up to 1080 wide scale; wide large ones keep 1.
class CanvasScaleFactor : public Engine::Behaviour {
public:
    static constexpr float REFERENCE_WIDTH = 1080;

    // Reference units per screen pixel (1 until a canvas has been scaled), per runtime.
    static float scaleFactor();

    Engine::Ref<Engine::Canvas> _canvasScaler;

    void ScaleScreenForCurrentDevice();
    // The scale for a screen of that size, as ScaleScreenForCurrentDevice sets it.
    static float ScaleFor(int width, int height);

protected:
    void Awake() override;
};

}  // namespace Ondara
