#pragma once

#include <functional>

#include "Engine/Async/Task.h"
#include "Engine/Core/PersistentSingleton.h"

namespace Ondara {

// The developer cheat mode, for the whole run: the backend's allow-list
// decides once, after the session has loaded, whether this account may use
// it (any failure: no); the access code entered in the prompt unlocks the
// cheat tools and the log console until a tap on the hidden button locks
// them again. After every scene load the tools are shown or hidden anew.
class CheatManager : public Engine::PersistentSingleton<CheatManager> {
public:
    bool CheatsEnabled = false;
    bool CheatsManuallyEnabled = false;

    // Filled in by the session: whether the backend allows this account.
    std::function<Engine::Task<bool>()> checkCheats;
    // Filled in from above: how many steps the tutorial has.
    std::function<int()> tutorialStepCount;

    void SceneLoaded();
    void EnableAll();
    void DisableAll();
    void SetConsole(bool status);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task<void> StartUp(Engine::CancellationToken token);

    bool listening = false;
    int sceneLoadedListener = 0;
};

}  // namespace Ondara
