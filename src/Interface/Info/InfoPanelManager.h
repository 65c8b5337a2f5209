#pragma once

#include "Economy/Views/InfoPanelData.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Interface/Info/InfoPanelDisplay.h"

namespace Ondara {

// Where every panel opens and closes the shared info popup.
class InfoPanelManager : public Engine::SceneSingleton<InfoPanelManager> {
public:
    Engine::Ref<InfoPanelDisplay> infoPanelDisplay;

    // Shows the popup with a copy of the record.
    void OpenInfoPanel(InfoPanelData infoPanelData);
    void CloseInfoPanel();
};

}  // namespace Ondara
