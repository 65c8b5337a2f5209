/*
 * Moves the veil when it is enabled or told to, using whichever is further, the current planet or
 * the stored highest one.
 */
#include "Interface/Galaxy/HiderMaskHeightSetter.h"

#include <algorithm>

#include "Economy/KeyStore.h"
#include "Economy/Planets/StoryManager.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Storage/LocalData.h"

namespace Ondara {

// With mapIndex 2 and maxMapNum 4 the result is 5, height 4000; from planet 18 on it stays 19.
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
