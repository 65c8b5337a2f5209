#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/World/DirectionalLight.h"
#include "Interface/Cheats/CheatType.h"

namespace Engine {
class GameObject;
}

namespace Ondara {

// One button of the cheat panel. A held button of the four amounts raises
// its amount once per frame; the others act once per tap. Balances are set
// outright: no save, no analytics.
class CheatButtons : public Engine::Behaviour {
public:
    static constexpr const char* RESEARCH_CHEAT_OFF = "Research Cheat: OFF";
    static constexpr const char* RESEARCH_CHEAT_ON = "Research Cheat: ON";
    static constexpr const char* GAME_SPEED = "Change Game Speed: ";

    Engine::Ref<Engine::GameObject> cheatPanel;
    CheatType cheatType = CheatType::MONEY;
    bool cheatInProgress = false;
    std::vector<Engine::Ref<Engine::DirectionalLight>> lights;
    bool lightsAreOn = false;

    void OpenCheatPanel();
    void CloseCheatPanel();
    void OnButtonDown() { cheatInProgress = true; }
    void OnButtonUp() { cheatInProgress = false; }

    static void MoneyCheat();
    static void GemCheat();
    static void SciencePointCheat();
    static void AstronautCheat();
    void ResearchCheat();
    static void DeleteSave();
    static void SkipTutorial();
    static void SkipPlanet();
    void ToggleTimeScale();
    void ToggleHeadlights();
    void ActivateHeadlights();
    void DisableHeadlights();
    static void TogglePortal();

protected:
    void Update() override;

private:
    void SetLabel(const std::string& text);
};

}  // namespace Ondara
