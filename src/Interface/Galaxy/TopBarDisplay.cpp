#include "Interface/Galaxy/TopBarDisplay.h"

#include <algorithm>

#include "Economy/KeyStore.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Stats/MoneyString.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Storage/LocalData.h"
#include "Interface/Info/InfoPanelManager.h"

namespace Ondara {

void TopBarDisplay::Update() {
    const double value = AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->FarmValue() : 0;
    if (valueText) valueText->text = MoneyString::Instance().MoneyJustString(value, 0);
}

InfoPanelData TopBarDisplay::InfoData() const {
    InfoPanelData info;
    info.InfoText = LocalizationFacade::GetText("info_colonyvalue");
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

int HiderMaskHeightSetter::MaskIndex(int mapIndex, int maxMapNum) {
    // Past the last planet the veil stays at the table's last height.
    return std::clamp(std::max(mapIndex + 1, maxMapNum + 1), 0, TABLE_SIZE - 1);
}

void HiderMaskHeightSetter::UpdatePosition() {
    const int mapIndex = StoryManager::Instance != nullptr ? StoryManager::Instance->mapIndex : 0;
    const int index = MaskIndex(mapIndex, KeyStore().GetInt(Storage::LocalData::MaxMapNum));
    Engine::RectTransform::Of(gameObject())->SetAnchoredPositionY(static_cast<float>(planetYPos[index]));
}

}  // namespace Ondara
