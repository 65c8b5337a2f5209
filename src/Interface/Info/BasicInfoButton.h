#pragma once

#include <string>

#include "Economy/Views/InfoPanelData.h"
#include "Engine/Core/Behaviour.h"

namespace Ondara {

// A plain info button: opens the shared popup with its own record, the text
// taken from its localization key at each open so it follows the language.
class BasicInfoButton : public Engine::Behaviour {
public:
    std::string textLocalizationId;  // blank: the record's own text
    InfoPanelData infoPanelData;

    void OpenInfoPanel();
};

}  // namespace Ondara
