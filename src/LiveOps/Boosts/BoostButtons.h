#pragma once

#include "Economy/Views/BoostButtonsView.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Engine {
class GameObject;
class Image;
class UIText;
}  // namespace Engine

namespace Ondara::Panels::Boost::View {

// The two tabs of the "boosts" panel.
class BoostButtons : public Engine::SceneSingleton<BoostButtons, BoostButtonsView> {
public:
    Engine::Ref<Engine::GameObject> boostPanel;
    Engine::Ref<Engine::GameObject> fastForwardPanel;
    // The tabs' faces: the chosen one is lit.
    Engine::Ref<Engine::Image> boostTab;
    Engine::Ref<Engine::Image> fastForwardTab;
    Engine::Ref<Engine::UIText> boostTabLabel;
    Engine::Ref<Engine::UIText> fastForwardTabLabel;

    void OpenBoost() override;
    void OpenFastForward() override;
    void CloseBoostPopup();

private:
    void Show(bool boosts);
};

}  // namespace Ondara::Panels::Boost::View
