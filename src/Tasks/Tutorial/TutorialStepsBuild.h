#pragma once

namespace Engine {
class GameObject;
}

namespace Ondara::Tasks::Tutorial {

// The eleven steps, one child object each under the runner's object, with
// the fingers' targets and the camera's places in this scene.
void AddTutorialSteps(Engine::GameObject& root);

}  // namespace Ondara::Tasks::Tutorial
