#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Ondara {

class GameSceneManager;

// The first gem reward: its panel gives way to a chest, whose claim button pays the gems.
class GemRewardUIController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> chestClaimPanel;
    Engine::Ref<Engine::Button> claimButton;

    // Closes every panel and brings the chest up.
    void CloseGemRewardPanel();
    // The chest's claim button.
    void GiveGemReward();
    void ShowClaimButton();
};

// The panel "gem reward" and its chest, wired to a controller.
void BuildGemRewardPanel(GameSceneManager& navigator);

}  // namespace Ondara
