/*
 * Hands the button's record to the shared popup, replacing its text first when the key holds more
 * than white space; without a manager nothing opens.
 */
#include "Interface/Info/BasicInfoButton.h"

#include "Engine/Text/TextUtil.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Info/InfoPanelManager.h"

namespace Ondara {

void BasicInfoButton::OpenInfoPanel() {
    if (!Engine::Text::TrimWhiteSpace(textLocalizationId).empty()) infoPanelData.InfoText = LocalizationFacade::GetText(textLocalizationId);
    if (InfoPanelManager* manager = InfoPanelManager::Instance) manager->OpenInfoPanel(infoPanelData);
}

}  // namespace Ondara
