/*
 * Decides whether the cheat tools and the log console are visible. Start locks everything, awaits
 * the account check and then applies the result to the current scene and, through a listener, to
 * each later one. The tools show only while both flags are true.
 */
#include "Interface/Cheats/CheatManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Interface/Cheats/CheatButtonsSingleton.h"
#include "Interface/Cheats/LogConsole.h"

namespace Ondara {

void CheatManager::Start() { StartUp(GetCancellationTokenOnDestroy()).Forget(); }

void CheatManager::OnDestroy() {
    // Destroyed before StartUp got as far as listening, there is no listener to remove.
    if (listening) Engine::SceneManager::sceneLoaded().RemoveListener(sceneLoadedListener);
}

Engine::Task<void> CheatManager::StartUp(Engine::CancellationToken token) {
    SetConsole(false);
    DisableAll();
    CheatsEnabled = false;
    CheatsManuallyEnabled = false;
    // Without a check the answer stays no.
    if (checkCheats) {
        auto check = checkCheats();
        CheatsEnabled = co_await check;
    }
    // Stops here if the manager was destroyed during the wait; a listener added now would keep a
    // dangling this.
    token.ThrowIfCancellationRequested();
    SceneLoaded();
    sceneLoadedListener = Engine::SceneManager::sceneLoaded().AddListener([this](const Engine::Scene&) { SceneLoaded(); });
    listening = true;
}

void CheatManager::SceneLoaded() {
    const bool unlocked = CheatsEnabled && CheatsManuallyEnabled;
    if (unlocked) {
        EnableAll();
    } else {
        DisableAll();
    }
    SetConsole(unlocked);
}

void CheatManager::EnableAll() {
    if (CheatButtonsSingleton* tools = CheatButtonsSingleton::Instance) tools->Show(true);
}

void CheatManager::DisableAll() {
    if (CheatButtonsSingleton* tools = CheatButtonsSingleton::Instance) tools->Show(false);
}

void CheatManager::SetConsole(bool status) {
    LogConsole* console = LogConsole::Instance;
    if (console != nullptr && console->canvas) console->canvas->SetActive(status);
}

}  // namespace Ondara
