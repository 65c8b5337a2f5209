/*
 * Counts quick taps to open the access prompt, checks the entered code, and switches the cheat
 * tools and console on or off together. CheatManager holds the state: CheatsEnabled must be set
 * for anything to happen, and CheatsManuallyEnabled tells whether the mode is unlocked.
 */
#include "Interface/Cheats/CheatButton.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/InputField.h"
#include "Interface/Cheats/CheatManager.h"

namespace Ondara {

const std::string& CheatButton::AccessCode() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::string code = ONDARA_CHEAT_ACCESS_CODE;
    return code;
}

void CheatButton::OnTap() {
    CheatManager* mode = CheatManager::Instance;
    if (mode == nullptr || !mode->CheatsEnabled) return;
    if (mode->CheatsManuallyEnabled) {
        mode->CheatsManuallyEnabled = false;
        mode->DisableAll();
        mode->SetConsole(false);
        return;
    }
    const int before = tap;
    tap = before + 1;
    // Three quick taps take the counter through 1, 3 and 4, and the third opens the prompt. The
    // first also starts the timer, which sets the counter back to 0 after 0.5 seconds.
    if (before == 0) {
        StartCoroutine(TripleTapInterval());
    } else if (before == 1) {
        if (running) tap = 3;
    } else if (tap >= 3) {
        OpenCheatPasswordPanel();
        tap = 0;
        running = false;
    }
}

Engine::Coroutine CheatButton::TripleTapInterval() {
    running = true;
    co_await Engine::WaitForSeconds(Interval);
    tap = 0;
    running = false;
}

void CheatButton::OpenCheatPasswordPanel() {
    if (Engine::GameObject* prompt = cheatPasswordPanel.Get()) prompt->SetActive(true);
}

void CheatButton::OpenCheatPanel() {
    Engine::GameObject* prompt = cheatPasswordPanel.Get();
    if (prompt == nullptr) return;
    const Engine::InputField* input = prompt->GetComponentInChildren<Engine::InputField>(true);
    CheatManager* mode = CheatManager::Instance;
    // The allow-list is the gate: the code alone unlocks nothing.
    if (input != nullptr && mode != nullptr && mode->CheatsEnabled && input->text() == AccessCode()) {
        mode->CheatsManuallyEnabled = true;
        mode->EnableAll();
        mode->SetConsole(true);
    }
    // The prompt closes whatever the outcome, a wrong code included.
    prompt->SetActive(false);
}

}  // namespace Ondara
