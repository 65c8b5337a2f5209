/*
 * Rewrites the colony value text each frame, showing zero while there is no wallet, and opens the
 * info panel that explains it.
 */
#include "Interface/Galaxy/TopBarDisplay.h"

#include "Economy/Stats/MoneyString.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Info/InfoPanelManager.h"

namespace Ondara {

void TopBarDisplay::Update() {
    const double value = AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->FarmValue() : 0;
    if (valueText) valueText->text = MoneyString::Instance().MoneyJustString(value, 0);
}

InfoPanelData TopBarDisplay::InfoData() const {
    InfoPanelData info;
    info.InfoText = LocalizationFacade::GetText("info_colonyvalue");
    // Both points are converted from world space to the canvas's local space, so without a canvas
    // neither is set, and the panel data keeps its defaults for them and for the parent.
    if (galaxyCanvas) {
        if (infoButton) info.StartPosition = galaxyCanvas->InverseTransformPoint(infoButton->position());
        if (infoPanelPosition) info.EndPosition = galaxyCanvas->InverseTransformPoint(infoPanelPosition->position());
        info.ParentCanvas = galaxyCanvas->gameObject();
    }
    info.EndScale = Engine::Vector3::one() * 0.7f;
    return info;
}

void TopBarDisplay::OpenInfoPanel() {
    if (InfoPanelManager::Instance != nullptr) InfoPanelManager::Instance->OpenInfoPanel(InfoData());
}
}  // namespace Ondara
