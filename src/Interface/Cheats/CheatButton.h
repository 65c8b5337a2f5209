#pragma once

#include <string>

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Ondara {

// The hidden button of the cheat mode. For an account the backend allows,
// three taps within Interval of the first open the access prompt; while the
// mode is unlocked a single tap locks it again. Otherwise taps do nothing.
class CheatButton : public Engine::Behaviour {
public:
    static constexpr float Interval = 0.5f;

    // The access prompt: a text input and a confirm button.
    Engine::Ref<Engine::GameObject> cheatPasswordPanel;
    bool running = false;
    int tap = 0;

    // The developer access code, a build setting of three digits.
    static const std::string& AccessCode();

    void OnTap();
    void OpenCheatPasswordPanel();
    // The prompt's confirm: the right code unlocks the tools and the console.
    void OpenCheatPanel();

private:
    Engine::Coroutine TripleTapInterval();
};

}  // namespace Ondara
