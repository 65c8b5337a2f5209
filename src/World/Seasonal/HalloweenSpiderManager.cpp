/*
 * Picks the spider whose list index equals the current planet's and routes taps tagged
 * halloween_spider to it. Start registers the action with the tap router, and a tap then reaches
 * ReviveActiveSpider.
 */
#include "World/Seasonal/HalloweenSpiderManager.h"

#include "Economy/Planets/StoryManager.h"
#include "World/Taps/BuildingClicker.h"

namespace Ondara {

void HalloweenSpiderManager::Start() {
    const int planet = StoryManager::Instance != nullptr ? StoryManager::Instance->mapIndex : 0;
    // A planet without its spider has none.
    if (planet >= 0 && planet < static_cast<int>(halloweenSpiders.size())) activeHalloweenSpider = halloweenSpiders[static_cast<std::size_t>(planet)];
    if (BuildingClicker* taps = BuildingClicker::Instance) {
        // Captures nothing and looks Instance up at the tap, so the router stores no pointer to
        // this manager.
        taps->SetTagAction("halloween_spider", [] {
            if (Instance != nullptr) Instance->ReviveActiveSpider();
        });
    }
}

void HalloweenSpiderManager::ReviveActiveSpider() {
    if (HalloweenSpider* spider = activeHalloweenSpider.Get()) spider->ReviveSpider(false).Forget();
}

}  // namespace Ondara
