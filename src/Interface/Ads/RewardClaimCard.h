#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

// A wide rounded button with a bold label.
Engine::RectTransform* ActionButton(const std::string& name, Engine::RectTransform* parent, float y, const std::string& key,
                                    Engine::Color color, std::function<void()> tap);

// The card that hands a reward over once every panel has closed: on its own
// canvas over the panels, a title, the reward's picture and amount, and a
// claim button that waits hidden until RevealAfter shows it. wire is given the
// card's panel before the button is made and returns what the button does.
struct RewardClaimCard {
    Engine::RectTransform* panel = nullptr;
    Engine::Image* icon = nullptr;
    Engine::UIText* amount = nullptr;
    Engine::RectTransform* claimButton = nullptr;
};
RewardClaimCard BuildRewardClaimCard(const std::string& canvasName, const std::string& panelName, const std::string& sprite,
                                     const std::function<std::function<void()>(Engine::GameObject* panel)>& wire);

// Runs its call a moment after its object is shown, as a panel's animation would.
class RevealAfter : public Engine::Behaviour {
public:
    static constexpr float DELAY_SECONDS = 0.6f;
    std::function<void()> reveal;

protected:
    void OnEnable() override;
};

}  // namespace Ondara
