#pragma once

#include "Economy/Views/InfoPanelData.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

// The galaxy map's top bar: the colony value, with its info button.
class TopBarDisplay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UIText> valueText;
    Engine::Ref<Engine::Transform> infoPanelPosition;
    Engine::Ref<Engine::Transform> infoButton;
    Engine::Ref<Engine::Transform> galaxyCanvas;

    void OpenInfoPanel();
    InfoPanelData InfoData() const;

protected:
    void Update() override;
};

}  // namespace Ondara
