/*
 * Each frame formats prestigeGathered through MoneyString into the text; a component found on the
 * object is kept, so the lookup is not repeated.
 */
#include "Interface/Hud/SciencePointsDisplay.h"

#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Stats/MoneyString.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

void SciencePointsDisplay::Update() {
    if (!text) text = GetComponent<Engine::UIText>();
    if (!text || PrestigeManager::Instance == nullptr) return;
    text->text = MoneyString::Instance().MoneyJustString(PrestigeManager::Instance->prestigeGathered, LEGACY_CODE);
}

}  // namespace Ondara
