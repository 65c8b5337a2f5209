#pragma once

#include <functional>

#include "Engine/Core/Event.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Ondara::SoundSeams {

// What the sound manager and the settings need of parts built elsewhere; each
// answers sensibly while its owner is absent. All state is per runtime.

// The engine's quality level (0 lowest). Until the engine offers one it is
// kept here; it starts at 1.
int QualityLevel();
void SetQualityLevel(int level);

// The interface's frame-rate watcher raises this when the game runs too slowly.
Engine::Event<>& FpsDropped();

// Redraws one of the settings panel's switches; nothing while the switch has
// no controller.
void SwapToggle(Engine::GameObject* toggle, bool on);

// The object of the camera that is showing, under which the effects are
// heard; null while the world has no camera helper, which sets the source.
Engine::Transform* ActiveCameraTransform();
void SetActiveCameraSource(std::function<Engine::Transform*()> source);

}  // namespace Ondara::SoundSeams
