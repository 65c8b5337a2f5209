/*
 * Spins the object's own transform about z, scaled by frame time: at 400, a frame of 0.02 seconds
 * turns it 8 degrees.
 */
#include "Foundation/SceneFlow/LoadingScp.h"

#include "Engine/Time/Time.h"

namespace Ondara {

void LoadingScp::Start() { rectComponent = transform(); }

void LoadingScp::Update() {
    if (Engine::Transform* rect = rectComponent.Get()) rect->Rotate(Engine::Vector3{0, 0, rotateSpeed * Engine::Time::deltaTime()});
}

}  // namespace Ondara
