/*
 * Polls the listed events each frame and, the first time one is active, switches on its object for
 * the current planet.
 */
#include "World/Seasonal/SeasonalDecorations.h"

#include "Economy/Planets/StoryManager.h"
#include "Economy/Views/SpecialEventsView.h"

namespace Ondara {

void SeasonalDecorations::Update() {
    const SpecialEventsView* seasons = SpecialEventsView::Instance;
    if (seasons == nullptr) return;
    const int planet = StoryManager::Instance != nullptr ? StoryManager::Instance->mapIndex : 0;
    for (EventObjects& event : events) {
        if (event.shown || !seasons->IsEventActive(event.eventName)) continue;
        // Set before the planet check, so an event without an object for this planet is also
        // handled just once.
        event.shown = true;
        if (planet < 0 || planet >= static_cast<int>(event.eventMapObjects.size())) continue;
        if (Engine::GameObject* object = event.eventMapObjects[static_cast<std::size_t>(planet)].Get()) object->SetActive(true);
    }
}

}  // namespace Ondara
