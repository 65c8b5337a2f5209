#include "Interface/Research/ResearchMultiplierButtons.h"

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"

namespace Ondara {

bool ResearchMultiplierButtons::MultipleResearchUnlocked() {
    return EpicResearchManager::Instance != nullptr && EpicResearchManager::Instance->uUnlockMultipleResearch > 0;
}

void ResearchMultiplierButtons::SelectMultiplier(int value) {
    selectedMultiplier = value == 5 || value == MAX_COUNT ? value : 1;
    UpdateMultiplierButtons();
}

void ResearchMultiplierButtons::UpdateMultiplierButtons() {
    const bool unlocked = MultipleResearchUnlocked();
    if (ResearchManager::Instance != nullptr) ResearchManager::Instance->ChangeMultiplier(unlocked ? selectedMultiplier : 1);
    if (lockOverlay) lockOverlay->SetActive(!unlocked);
}

}  // namespace Ondara
