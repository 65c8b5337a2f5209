#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara::Tasks::Tutorial {

// Stand-in until its subsystem is built: the full-screen click blocker (`fingerBlocker`) that the tasks panel shows while a collect animation plays.
// The tutorial's toolkit, as far as others borrow it.
class TutorialUtils : public Engine::SceneSingleton<TutorialUtils> {
public:
    // A full-screen element over every panel that swallows taps; hidden until asked for.
    Engine::Ref<Engine::GameObject> fingerBlocker;
};

// The toolkit and its blocker, on a canvas of their own above the panels.
TutorialUtils* AddTutorialUtilsToGameScene();

}  // namespace Ondara::Tasks::Tutorial
