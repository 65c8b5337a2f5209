/*
 * Works out one scale from the screen size, applies its inverse to the canvas and keeps it in a
 * per-runtime extension that scaleFactor() reads without creating it.
 */
#include "Interface/Hud/CanvasScaleFactor.h"

#include "Engine/Core/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Screen.h"

namespace Ondara {

namespace {
struct ScaleState {
    float value = 1;
};
float& Stored() { return Engine::Runtime::Require().GetExtension<ScaleState>().value; }
}  // namespace

float CanvasScaleFactor::scaleFactor() {
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    const ScaleState* state = runtime != nullptr ? runtime->FindExtension<ScaleState>() : nullptr;
    return state != nullptr ? state->value : 1;
}

float CanvasScaleFactor::ScaleFor(int width, int height) {
    if (width <= 0) return 1;
    // Integer division: 1440x2560 gives 1 and keeps scale 1, while 1440x3040 gives 2 and scales by
    // 0.75.
    if (width > static_cast<int>(REFERENCE_WIDTH) && height / width < 2) return 1;
    return REFERENCE_WIDTH / static_cast<float>(width);
}

void CanvasScaleFactor::Awake() {
    _canvasScaler = GetComponent<Engine::Canvas>();
    ScaleScreenForCurrentDevice();
}

void CanvasScaleFactor::ScaleScreenForCurrentDevice() {
    Stored() = 1;
    const float scale = ScaleFor(Engine::Screen::width(), Engine::Screen::height());
    // A wide screen that keeps 1 leaves the canvas's own factor untouched.
    if (scale == 1 && Engine::Screen::width() > static_cast<int>(REFERENCE_WIDTH)) return;
    Stored() = scale;
    // A 720-wide screen stores 1.5 and draws the canvas at 0.667.
    if (_canvasScaler) _canvasScaler->SetScaleFactor(1 / scale);
}

}  // namespace Ondara
