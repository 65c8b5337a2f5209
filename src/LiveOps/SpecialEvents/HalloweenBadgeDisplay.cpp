/*
 * Counts down to the end of the Halloween discount on its badge. The end date is read once in
 * Start, and Update compares it with the UTC clock.
 */
#include "LiveOps/SpecialEvents/HalloweenBadgeDisplay.h"

#include "Engine/Time/Clock.h"
#include "LiveOps/SpecialEvents/EventCountdownText.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"

namespace Ondara {

Engine::DateTime HalloweenDiscountEnd() {
    const SpecialEventManager* events = SpecialEventManager::Instance;
    const SpecialEvent* halloween = events != nullptr ? events->GetEvent("Halloween") : nullptr;
    return halloween != nullptr ? halloween->DiscountEndDate() : Engine::DateTime::MinValue;
}

void HalloweenBadgeDisplay::Start() { halloweenEndDate = HalloweenDiscountEnd(); }

void HalloweenBadgeDisplay::Update() {
    const Engine::TimeSpan left = halloweenEndDate - Engine::Clock::UtcNow();
    // Without the event the end date is MinValue, so the time left is negative and the first
    // update hides the badge.
    if (left.TotalSeconds() <= 0) {
        gameObject()->SetActive(false);
        return;
    }
    if (badgeEndDateCounter) badgeEndDateCounter->text = SpecialEvents::CountdownText(left);
}

}  // namespace Ondara
