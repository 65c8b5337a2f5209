/*
 * Keeps the quality level, the slow-frame event and the camera source in one state object that
 * belongs to the current runtime, and reaches toggles through their view component. The functions
 * that use the state go through Runtime::Require, so they need a runtime; SwapToggle does not
 * touch the state.
 */
#include "Foundation/Sound/SoundSeams.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Foundation/Views/ToggleView.h"

namespace Ondara::SoundSeams {

namespace {

struct SettingsState {
    int qualityLevel = 1;
    Engine::Event<> fpsDropped;
    std::function<Engine::Transform*()> activeCamera;
};

SettingsState& State() { return Engine::Runtime::Require().GetExtension<SettingsState>(); }

}  // namespace

int QualityLevel() { return State().qualityLevel; }

void SetQualityLevel(int level) { State().qualityLevel = level; }

Engine::Event<>& FpsDropped() { return State().fpsDropped; }

void SwapToggle(Engine::GameObject* toggle, bool on) {
    ToggleView* view = toggle != nullptr ? toggle->GetComponent<ToggleView>() : nullptr;
    if (view != nullptr) view->SwapToggle(on);
}

Engine::Transform* ActiveCameraTransform() {
    const auto& source = State().activeCamera;
    // Calling an empty std::function throws, so a source that was never set is answered with null
    // instead.
    return source ? source() : nullptr;
}

void SetActiveCameraSource(std::function<Engine::Transform*()> source) { State().activeCamera = std::move(source); }

}  // namespace Ondara::SoundSeams
