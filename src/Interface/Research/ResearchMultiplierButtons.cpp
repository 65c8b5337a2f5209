/*
 * Holds the chosen buy count as a position and its value, colours the three buttons to match and
 * passes the value to the research manager. Selection by value, a refresh and the start of a scene
 * end in ChangeMultiplier, which reads the unlock anew on each call. A locked selector therefore
 * falls back to x1 whatever was asked.
 */
#include "Interface/Research/ResearchMultiplierButtons.h"

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Engine/Async/Async.h"

namespace Ondara {

namespace {

// Indexed by position: 0, 1 and 2 give 1, 5 and 1000.
constexpr int MULTIPLIERS[] = {1, 5, ResearchMultiplierButtons::MAX_COUNT};

void Paint(const Engine::Ref<Engine::Image>& image, Engine::Color color) {
    if (Engine::Image* shown = image.Get()) shown->color = color;
}

}  // namespace

bool ResearchMultiplierButtons::MultipleResearchUnlocked() {
    return EpicResearchManager::Instance != nullptr && EpicResearchManager::Instance->uUnlockMultipleResearch > 0;
}

void ResearchMultiplierButtons::ChangeMultiplier(int position) {
    if (!MultipleResearchUnlocked()) {
        Paint(button1, activeImage);
        Paint(button5, lockedImage);
        Paint(buttonMax, lockedImage);
        // While locked, even an out-of-range position becomes 0, which keeps the table lookup
        // below in bounds.
        position = 0;
    } else {
        if (position < 0 || position > 2) return;
        Paint(button1, position == 0 ? activeImage : passiveImage);
        Paint(button5, position == 1 ? activeImage : passiveImage);
        Paint(buttonMax, position == 2 ? activeImage : passiveImage);
    }
    currentPosition = position;
    selectedMultiplier = MULTIPLIERS[position];
    if (ResearchManager::Instance != nullptr) ResearchManager::Instance->ChangeMultiplier(selectedMultiplier);
}

void ResearchMultiplierButtons::SelectMultiplier(int value) {
    ChangeMultiplier(value == 5 ? 1 : value == MAX_COUNT ? 2 : 0);
    if (lockOverlay) lockOverlay->SetActive(!MultipleResearchUnlocked());
}

void ResearchMultiplierButtons::UpdateMultiplierButtons() {
    // Applying the same position again repaints x5 and Max once the unlock is owned, without
    // moving the choice.
    ChangeMultiplier(currentPosition);
    if (lockOverlay) lockOverlay->SetActive(!MultipleResearchUnlocked());
}

void ResearchMultiplierButtons::Start() { StartWhenEpicResearchExists().Forget(); }

// Every scene starts at x1, once the epic research can tell whether x5 and Max are owned.
Engine::Task<void> ResearchMultiplierButtons::StartWhenEpicResearchExists() {
    auto ready = Engine::Async::WaitUntil([] { return EpicResearchManager::Instance != nullptr; },
                                          GetCancellationTokenOnDestroy());
    co_await ready;
    if (lockOverlay) lockOverlay->SetActive(!MultipleResearchUnlocked());
    ChangeMultiplier(0);
}

}  // namespace Ondara
