#pragma once

#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

// The panel that presents the next planet on the first two planets, when the
// player first may move on: what it pays more, and on the first planet the
// finger that leads to it on the map.
class TransitionGuideDisplay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UIText> colonyValueText;
    Engine::Ref<Engine::UIText> planetNameText;
    Engine::Ref<Engine::UIText> mineralValueIncreaseText;
    Engine::Ref<Engine::UIText> incomeText;
    Engine::Ref<Engine::Transform> planetParent;
    Engine::Ref<Engine::GameObject> planet;  // the copy of the next planet's model

    // The guide's button.
    void Click();
    Engine::Task<void> ClickAsync();
    // The guide's close button: back to the colony.
    void CloseScene();

    // How many times the next planet's mineral is worth the current one's (single precision, whole part).
    static int IncomeMultiple(double currentMineralValue, double nextMineralValue);
    // The texts of the guide for the current state.
    static std::string PlanetNameLine(const std::string& nextPlanetName);
    static std::string IncreaseLine(int multiple);
    static std::string IncomeLine(int multiple);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void DestroyCopy();
};

}  // namespace Ondara
