#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Behaviour.h"

namespace Engine {
class GameObject;
class UIText;
}  // namespace Engine

namespace Ondara::UI {

// The popup over the boost panel that explains the activation limit and
// offers the premium membership, which raises it.
class BoostPanelInfoPopupDisplay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> boostInfoPanel;
    Engine::Ref<Engine::UIText> infoDescription;
    Engine::Ref<Engine::UIText> priceText;
    Engine::Ref<Engine::GameObject> buyButton;
    Engine::Ref<Engine::GameObject> okButton;
    Engine::Ref<Engine::GameObject> closeButton;

    void OpenBoostInfoPanel();
    void CloseBoostInfoPanel();
    void BuyPremium();
    void SetTexts();

protected:
    void Start() override { SetTexts(); }
};

}  // namespace Ondara::UI
